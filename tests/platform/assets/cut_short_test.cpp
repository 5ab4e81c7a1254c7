// A picture, sound or font that lost its end is refused, by its file, rather than drawn or played in part;
// and a file that is no font at all is not taken for one cut short.
#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/base/error.h"
#include "platform/render/face.h"
#include "platform/render/sprite.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CutShort = test::EngineTest;

template <class T>
void Load(const std::string& path) {
    assets::Unload(assets::Load<T>(path).get());
}

TEST_F(CutShort, AFileThatLostItsEndIsRefusedByName) {
    const struct {
        std::string path;
        std::string extension;
        void (*load)(const std::string&);
        const char* problem;
    } cases[] = {
        {"Images/UI/UI_TitleBoard", ".svg", Load<Sprite>, "cut short: it does not end with </svg>"},
        {"Sounds/Global/G_Clear", ".wav", Load<AudioClip>, "Could not read data of WAVE data chunk"},
        // The font loader opens the first, though half of it is gone.
        {"Fonts/Faces/NanumGothic", ".ttf", Load<Face>, "cut short: its table"},
        {"Fonts/Faces/Loma", ".otf", Load<Face>, "cut short: its table \"CFF \""},
    };
    for (const auto& [path, extension, load, problem] : cases) {
        const std::string whole = *ReadFile(test::BuildDir() / "assets" / (path + extension));
        EXPECT_NO_THROW(load(path)) << path;
        AddAsset(path + extension, whole.substr(0, whole.size() / 2));
        EXPECT_THAT([&] { load(path); },
                    testing::ThrowsMessage<Error>(testing::StartsWith(path + extension + ": " + problem)));
    }
}

TEST_F(CutShort, AFileThatIsNoFontIsNamedSo) {
    for (const auto& [name, content] : std::initializer_list<std::pair<const char*, std::string_view>>{
             {"Fonts/Faces/Quicksand-Bold.ttf",
              "v$\x8aQ noise in place of the font, long enough for a directory"},
             {"Fonts/Faces/Loma.otf", "not a font"},
             {"Fonts/Faces/NanumGothic.ttf", ""}}) {
        AddAsset(name, content);
        const std::string path(name, std::string_view(name).rfind('.'));
        EXPECT_THAT([&] { Load<Face>(path); },
                    testing::ThrowsMessage<Error>(std::string(name) + ": this is not a font"));
    }
}

}  // namespace
}  // namespace engine
