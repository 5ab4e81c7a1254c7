// The stand-in services from their servers' side: how well they work, and what they have been told.
#include <algorithm>

#include <fmt/core.h>

#include "drive/driver.h"
#include "platform/services/local/accounts.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/local_services.h"

namespace drive {
namespace {

namespace local = engine::local;

template <class T>
T Choose(const std::string& word, const std::string& what, const std::map<std::string, T>& choices) {
    // The map must hold all words that are accepted, since the error lists its keys, in
    // alphabetical order, as the possible answers.
    if (const auto choice = choices.find(word); choice != choices.end()) {
        return choice->second;
    }
    std::string known;
    for (const auto& choice : choices) {
        known += ' ' + choice.first;
    }
    throw engine::Error(fmt::format("{} is \"{}\", not one of:{}", what, word, known));
}

// The cloud whose writes fail, lose their answers or are held up works otherwise.
enum class Writes { kAnswered, kFail, kLoseAnswers, kHeld };

void SetHealth(local::Service service, const std::string& word, Words& words) {
    using enum local::Health;
    // One word sets two things. "fails" changes the health and leaves writes answered, while
    // "fails-writes" keeps the health at kWorks and sets only the write mode, which becomes one of
    // the three flags below.
    const auto [health, writes] =
        Choose<std::pair<local::Health, Writes>>(word, "HEALTH",
                                                 {{"works", {kWorks, Writes::kAnswered}},
                                                  {"fails", {kFails, Writes::kAnswered}},
                                                  {"refuses", {kRefuses, Writes::kAnswered}},
                                                  {"fails-writes", {kWorks, Writes::kFail}},
                                                  {"loses-answers", {kWorks, Writes::kLoseAnswers}},
                                                  {"holds-writes", {kWorks, Writes::kHeld}}});
    // The write modes are accepted for the cloud alone; any other service must have kAnswered.
    if (writes != Writes::kAnswered && service != local::Service::kCloud) {
        throw engine::Error("only the cloud fails-writes, loses-answers or holds-writes");
    }
    // The delay is optional and 0 by default, so "service ads works" also takes away an earlier
    // delay from the condition passed on.
    const float delay = words.IsEmpty() ? 0 : words.Number("SECONDS");
    if (delay < 0) {
        throw engine::Error("SECONDS is negative");
    }
    // Checked before anything is set, so a line with a word too many changes nothing.
    words.ExpectEnd();
    local::SetCondition(service, {.health = health,
                                  .delay = delay,
                                  .fails_writes = writes == Writes::kFail,
                                  .loses_answers = writes == Writes::kLoseAnswers,
                                  .holds_writes = writes == Writes::kHeld});
}

void SetService(Driver&, Words& words, Json&) {
    using enum local::Service;
    const auto service = Choose<local::Service>(words.Word("SERVICE"), "SERVICE",
                                                {{"store", kStore},
                                                 {"ads", kAds},
                                                 {"login", kLogin},
                                                 {"cloud", kCloud},
                                                 {"analytics", kAnalytics},
                                                 {"native", kNative}});
    const std::string word = words.Word("HEALTH");
    // Only for the login is "account" a word of its own, followed by a name. For other services it
    // falls through to SetHealth, which refuses it and lists the words it knows.
    if (service == kLogin && word == "account") {
        const std::string player = words.Word("NAME");
        words.ExpectEnd();
        local::SetAccount(player);
    } else {
        SetHealth(service, word, words);
    }
}

void PutNode(Driver&, Words& words, Json&) {
    // Taken in its own statement because the order in which arguments are evaluated is
    // unspecified: inside the call, Rest could run first and swallow the node's name.
    const std::string node = words.Word("NODE");
    local::PutCloudNode(node, words.Rest());
}

void PostToNode(Driver&, Words& words, Json&) {
    const std::string node = words.Word("NODE");
    local::PostToCloudNode(node, words.Rest());
}

void ExpectNode(Driver&, Words& words, Json&) {
    const std::string node = words.Word("NODE");
    const std::string text = local::GetCloudNode(node);
    // Looks for the text anywhere in the node, spaces included, so a fragment is enough. With no
    // text given, the search succeeds on any node.
    if (const std::string part = words.Rest(); text.find(part) == text.npos) {
        throw engine::Error(fmt::format("{} does not hold {}: {}", node, part, text));
    }
}

// An event reaches its service in the frame after it was sent.
std::vector<local::RecordedEvent> ArrivedEvents(Driver& driver) {
    // So asking about events moves the game on by a frame, even when the command only looks.
    driver.Frame();
    return local::RecordedEvents();
}

Json ToJson(const std::vector<local::RecordedEvent>& events) {
    Json list = Json::array();
    for (const local::RecordedEvent& event : events) {
        Json parameters = Json::object();
        // Parameters become an object, so if a key was sent twice only its last value shows.
        // ExpectEvents compares the original pairs instead.
        for (const auto& [key, value] : event.parameters) {
            parameters[key] = value;
        }
        list.push_back({{"service", event.service}, {"name", event.name}, {"parameters", parameters}});
    }
    return list;
}

engine::EventParameters ReadParameters(Words& words) {
    engine::EventParameters parameters;
    while (!words.IsEmpty()) {
        const std::string word = words.Word("KEY=VALUE");
        const std::size_t sign = word.find('=');
        if (sign == word.npos) {
            throw engine::Error('"' + word + "\" is not KEY=VALUE");
        }
        // Splits at the first "=", so "url=a=b" is the key "url" with the value "a=b", and "url="
        // has an empty value.
        parameters.emplace_back(word.substr(0, sign), word.substr(sign + 1));
    }
    return parameters;
}

// Without a count, any number but none will do.
void ExpectEvents(Driver& driver, Words& words, std::optional<int> expected) {
    const std::string name = words.Word("NAME");
    // The whole line is read before ArrivedEvents runs a frame, so a malformed parameter fails
    // without moving the game on.
    const engine::EventParameters wanted = ReadParameters(words);
    std::vector<local::RecordedEvent> named = ArrivedEvents(driver);
    std::erase_if(named, [&](const auto& event) {
        // The name may stand alone, to match the event in any service, or follow its service, as
        // in "analytics/start".
        return name != event.name && name != event.service + '/' + event.name;
    });

    // An event counts if it has every wanted pair; its other parameters do not matter. With no
    // pairs wanted, each event of the name counts. The list itself is not narrowed, so that the
    // error can show the near misses.
    const auto count = std::ranges::count_if(named, [&](const local::RecordedEvent& event) {
        return std::ranges::all_of(
            wanted, [&](const auto& pair) { return std::ranges::count(event.parameters, pair) > 0; });
    });
    // A given count must be met exactly, so 0 asserts that no such event was sent. For example,
    // with two matches "expect event" passes and "expect events 1" fails.
    if (expected ? count != *expected : count == 0) {
        throw engine::Error(
            fmt::format("{} such events were sent; of that name: {}", count, ToJson(named).dump()));
    }
}

void ExpectCharges(Driver&, Words& words, Json&) {
    // Compares the total that the local services report, not the charges since the last check.
    // COUNT is exact, and 0 asserts that there were none.
    if (const int charges = local::CountCharges(); charges != words.Integer("COUNT")) {
        throw engine::Error(fmt::format("the player was charged {} times", charges));
    }
}

void ExpectUrl(Driver&, Words& words, Json&) {
    const std::vector<std::string>& urls = engine::device::OpenedUrls();
    // Only the last URL opened is looked at, and TEXT may be any part of it. As TEXT is one word,
    // it cannot contain spaces.
    if (const std::string part = words.Word("TEXT");
        urls.empty() || urls.back().find(part) == std::string::npos) {
        throw engine::Error(urls.empty() ? "no URL was opened" : "the last URL opened is " + urls.back());
    }
}

}  // namespace

// Both event checks share ExpectEvents. "expect events" reads COUNT as an argument, before the
// function's body reads the name, so the count comes first on the line: "expect events 2 start
// level=3".
void AddServiceCommands(Commands& commands) {
    commands.insert({
        {"service", SetService},
        {"cloud put", PutNode},
        {"cloud post", PostToNode},
        {"cloud get", [](Driver&, Words& words,
                         Json& answer) { answer["text"] = local::GetCloudNode(words.Word("NODE")); }},
        {"events",
         [](Driver& driver, Words&, Json& answer) { answer["events"] = ToJson(ArrivedEvents(driver)); }},
        {"expect event",
         [](Driver& driver, Words& words, Json&) { ExpectEvents(driver, words, std::nullopt); }},
        {"expect events",
         [](Driver& driver, Words& words, Json&) { ExpectEvents(driver, words, words.Integer("COUNT")); }},
        {"expect charges", ExpectCharges},
        {"expect cloud", ExpectNode},
        {"expect url", ExpectUrl},
    });
}

}  // namespace drive
