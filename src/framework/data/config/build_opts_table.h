/*
 * Plain option records for builds, grouped by editor, sound, common and platform settings, and one
 * table that owns a copy of each group. Read is the one method declared here that can change them;
 * the getters return const references into the table, so a caller must not keep one longer than
 * the table lives. Until the table has been read, each field holds the blank default written
 * beside it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/scriptable_obj.h"

// The real values count from 0 because NONE is -1: MONO is 0, STEREO 1 and SURROUND 2. MAX_VAL is
// therefore 3, the number of real modes, and is not a mode itself.
enum class ESpeakerMode : int { NONE = -1, MONO, STEREO, SURROUND, MAX_VAL };
enum class EFullscreenMode : int { NONE = -1, WINDOW, FULLSCREEN, MAX_VAL };

struct STEditorOpts {
    bool m_bIsAsyncShaderCompile = false;
    bool m_bIsCacheShaders = false;
    bool m_bIsStreamTextures = false;
    bool m_bIsFastPlayMode = false;
    bool m_bIsReloadScene = false;
    bool m_bIsTextAssets = false;
};

// The defaults are blanks rather than working settings: volume and voice counts start at 0 and the
// speaker mode at NONE.
struct STSndOpts {
    bool m_bIsDisable = false;
    bool m_bIsVirtualizeEffect = false;
    int m_nSampleRate = 0;
    int m_nNumRealVoices = 0;
    int m_nNumVirtualVoices = 0;
    float m_fGlobalVolume = 0;
    float m_fRolloffScale = 0;
    float m_fDopplerFactor = 0;
    ESpeakerMode m_eSpeakerMode = ESpeakerMode::NONE;
};

struct STCommonBuildOpts {
    bool m_bIsRunInBackground = false;
    bool m_bIsBakeCollisionMesh = false;
    bool m_bIsMuteOtherAudio = false;
    bool m_bIsEnableProfiler = false;
    bool m_bIsKeepFrameBufferAlpha = false;
    bool m_bIsVulkanSRGBWrite = false;
    bool m_bIsStreamLightmap = false;
    int m_nLightmapStreamPriority = 0;
    int m_nNumVulkanSwapChainBuffers = 0;
    std::string m_oAheadOfTimeCompileOpts;
    std::vector<std::string> m_oPreloadAssetList;
};

struct STStandaloneBuildOpts {
    bool m_bIsSingleInst = false;
    bool m_bIsCaptureSingleScreen = false;
    EFullscreenMode m_eFullscreenMode = EFullscreenMode::NONE;
};

// iOS wants a purpose text from an app that asks for the camera, the location or the microphone.
// These texts start empty.
struct STiOSBuildOpts {
    bool m_bIsAutoSign = false;
    bool m_bIsRequireFullscreen = false;
    bool m_bIsRequireWiFi = false;
    bool m_bIsHideHomeBar = false;
    std::string m_oCameraUsage;
    std::string m_oLocationUsage;
    std::string m_oMicrophoneUsage;
};

struct STAndroidBuildOpts {
    bool m_bIsRenderOutside = false;
    bool m_bIsTVCompatibility = false;
    int m_nAppBundleSize = 0;
};

// Options for the build pipeline. The running app only carries them.
class CBuildOptsTable : public CScriptableObj<CBuildOptsTable> {
public:
    void Read(engine::Fields& a_oFields) override;

    const STEditorOpts& EditorOpts() const { return m_stEditorOpts; }
    const STSndOpts& SndOpts() const { return m_stSndOpts; }
    const STCommonBuildOpts& CommonBuildOpts() const { return m_stCommonBuildOpts; }
    const STStandaloneBuildOpts& StandaloneBuildOpts() const { return m_stStandaloneBuildOpts; }
    const STiOSBuildOpts& iOSBuildOpts() const { return m_stiOSBuildOpts; }
    const STAndroidBuildOpts& AndroidBuildOpts() const { return m_stAndroidBuildOpts; }

private:
    STEditorOpts m_stEditorOpts;
    STSndOpts m_stSndOpts;
    STCommonBuildOpts m_stCommonBuildOpts;
    STStandaloneBuildOpts m_stStandaloneBuildOpts;
    STiOSBuildOpts m_stiOSBuildOpts;
    STAndroidBuildOpts m_stAndroidBuildOpts;
};
