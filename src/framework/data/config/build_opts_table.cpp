/*
 * Fills the build options table from the named fields of its asset. Read asks for six groups, and
 * the type of each one picks the ReadFields overload that takes it apart field by field. Nothing
 * is checked or converted here: values go straight into the members. To add an option, add the
 * member and a line with the asset's name for it in the overload of its group.
 */
#include "framework/data/config/build_opts_table.h"

#include "platform/assets/fields.h"

// The overloads are static because they serve this table alone. They differ only in the type of
// their second parameter, so two groups cannot share one struct type and still be read
// differently.
static void ReadFields(engine::Fields& a_oFields, STEditorOpts& a_stInfo) {
    a_oFields.Read("isAsyncShaderCompile", a_stInfo.m_bIsAsyncShaderCompile);
    a_oFields.Read("isCacheShaders", a_stInfo.m_bIsCacheShaders);
    a_oFields.Read("isStreamTextures", a_stInfo.m_bIsStreamTextures);
    a_oFields.Read("isFastPlayMode", a_stInfo.m_bIsFastPlayMode);
    a_oFields.Read("isReloadScene", a_stInfo.m_bIsReloadScene);
    a_oFields.Read("isTextAssets", a_stInfo.m_bIsTextAssets);
}

// Mixes flags, whole numbers, fractions and an enum. The type of the member decides how a field is
// read, so changing a member's type also changes what the asset has to hold.
static void ReadFields(engine::Fields& a_oFields, STSndOpts& a_stInfo) {
    a_oFields.Read("isDisable", a_stInfo.m_bIsDisable);
    a_oFields.Read("isVirtualizeEffect", a_stInfo.m_bIsVirtualizeEffect);
    a_oFields.Read("sampleRate", a_stInfo.m_nSampleRate);
    a_oFields.Read("numRealVoices", a_stInfo.m_nNumRealVoices);
    a_oFields.Read("numVirtualVoices", a_stInfo.m_nNumVirtualVoices);
    a_oFields.Read("globalVolume", a_stInfo.m_fGlobalVolume);
    a_oFields.Read("rolloffScale", a_stInfo.m_fRolloffScale);
    a_oFields.Read("dopplerFactor", a_stInfo.m_fDopplerFactor);
    a_oFields.Read("speakerMode", a_stInfo.m_eSpeakerMode);
}

// Options that are not tied to one platform's group, although some of them, such as the Vulkan
// ones, matter only where that graphics API is used.
static void ReadFields(engine::Fields& a_oFields, STCommonBuildOpts& a_stInfo) {
    a_oFields.Read("isRunInBackground", a_stInfo.m_bIsRunInBackground);
    a_oFields.Read("isBakeCollisionMesh", a_stInfo.m_bIsBakeCollisionMesh);
    a_oFields.Read("isMuteOtherAudio", a_stInfo.m_bIsMuteOtherAudio);
    a_oFields.Read("isEnableProfiler", a_stInfo.m_bIsEnableProfiler);
    a_oFields.Read("isKeepFrameBufferAlpha", a_stInfo.m_bIsKeepFrameBufferAlpha);
    a_oFields.Read("isVulkanSRGBWrite", a_stInfo.m_bIsVulkanSRGBWrite);
    a_oFields.Read("isStreamLightmap", a_stInfo.m_bIsStreamLightmap);
    a_oFields.Read("lightmapStreamPriority", a_stInfo.m_nLightmapStreamPriority);
    a_oFields.Read("numVulkanSwapChainBuffers", a_stInfo.m_nNumVulkanSwapChainBuffers);
    a_oFields.Read("aheadOfTimeCompileOpts", a_stInfo.m_oAheadOfTimeCompileOpts);
    a_oFields.Read("preloadAssetList", a_stInfo.m_oPreloadAssetList);
}

static void ReadFields(engine::Fields& a_oFields, STStandaloneBuildOpts& a_stInfo) {
    a_oFields.Read("isSingleInst", a_stInfo.m_bIsSingleInst);
    a_oFields.Read("isCaptureSingleScreen", a_stInfo.m_bIsCaptureSingleScreen);
    // An enum, like the speaker mode above. Renaming or reordering its values can change what
    // existing assets mean.
    a_oFields.Read("fullscreenMode", a_stInfo.m_eFullscreenMode);
}

// The group is asked for as "iosBuildOpts", in lower case, while the type and the member write
// iOS. The asset's spelling is the one that counts.
static void ReadFields(engine::Fields& a_oFields, STiOSBuildOpts& a_stInfo) {
    a_oFields.Read("isAutoSign", a_stInfo.m_bIsAutoSign);
    a_oFields.Read("isRequireFullscreen", a_stInfo.m_bIsRequireFullscreen);
    a_oFields.Read("isRequireWiFi", a_stInfo.m_bIsRequireWiFi);
    a_oFields.Read("isHideHomeBar", a_stInfo.m_bIsHideHomeBar);
    a_oFields.Read("cameraUsage", a_stInfo.m_oCameraUsage);
    a_oFields.Read("locationUsage", a_stInfo.m_oLocationUsage);
    a_oFields.Read("microphoneUsage", a_stInfo.m_oMicrophoneUsage);
}

static void ReadFields(engine::Fields& a_oFields, STAndroidBuildOpts& a_stInfo) {
    a_oFields.Read("isRenderOutside", a_stInfo.m_bIsRenderOutside);
    a_oFields.Read("isTVCompatibility", a_stInfo.m_bIsTVCompatibility);
    a_oFields.Read("appBundleSize", a_stInfo.m_nAppBundleSize);
}

// Each group is a nested object in the asset, so the same field name could appear in two groups
// without a clash.
void CBuildOptsTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("editorOpts", m_stEditorOpts);
    a_oFields.Read("sndOpts", m_stSndOpts);
    a_oFields.Read("commonBuildOpts", m_stCommonBuildOpts);
    a_oFields.Read("standaloneBuildOpts", m_stStandaloneBuildOpts);
    a_oFields.Read("iosBuildOpts", m_stiOSBuildOpts);
    a_oFields.Read("androidBuildOpts", m_stAndroidBuildOpts);
}
