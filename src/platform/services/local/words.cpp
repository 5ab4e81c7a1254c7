/*
 * Looks up the services' words by key and puts them into the texts of a view. Translate hands what
 * follows a "$" to Word, which throws when neither the system's language nor English has a string
 * for it.
 */
#include "platform/services/local/words.h"

#include <nlohmann/json.hpp>

#include "platform/assets/data_asset.h"
#include "platform/base/error.h"
#include "platform/host/device.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace engine::local {

std::string Word(const std::string& key) {
    const auto words = assets::Require<DataAsset>("Settings/ServiceWords");
    if (const auto entry = words->Json().find(key); entry != words->Json().end()) {
        // The order matters: English is only the fallback. An entry that is not a string counts as
        // missing.
        for (const Language language : {device::SystemLanguage(), Language::kEnglish}) {
            if (const auto word = entry->find(NameOf(language)); word != entry->end() && word->is_string()) {
                return *word;
            }
        }
    }
    throw Error(words->FileName() + ": there is no English text for " + key);
}

void Translate(Object* object) {
    for (Text* text : object->GetAllInChildren<Text>(Search::kAll)) {
        if (text->GetText().starts_with('$')) {
            text->SetText(Word(text->GetText().substr(1)));
        }
    }
}

}  // namespace engine::local
