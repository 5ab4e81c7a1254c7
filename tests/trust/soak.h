// What the tests of this folder share. Each has a short form, and a long one that scripts/soak asks for; both
// follow from one seed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <sys/mman.h>
#include <sys/types.h>

#include "app/options.h"
#include "support/paths.h"

namespace trust {

// Whether PIPELOOM_SOAK is set.
bool IsLongForm();

// The second when PIPELOOM_SOAK is set.
int Rounds(int short_form, int long_form);

// PIPELOOM_SEED, or 1.
std::uint32_t Seed();

// Prints a count for scripts/soak to add up.
void Figure(const std::string& name, long count);

class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // From 0 to count - 1.
    int Below(std::size_t count) { return static_cast<int>(engine_() % count); }
    int Between(int min, int max) { return min + Below(max - min + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class List>
    auto& Pick(List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937 engine_;
};

// A phone whose folders are laid out as a scenario's are.
app::Options PhoneIn(const test::TempDir& folder);
inline constexpr const char* kSavesFolder = "phone/com.pipeloom.game/";

// Runs `work` in a copy of this process, so that a crash, a hang or a kill ends only the copy. The copy ends
// well unless `work` throws or fails an expectation.
pid_t StartChild(const std::function<void()>& work);
bool EndsWell(pid_t child);
// Empty when it ends well in time; else how it ended: "fails", "ends by signal 11", or "hangs", when it is
// killed after `limit`.
std::string EndingOf(pid_t child, std::chrono::seconds limit);

// A value that children write and their parent reads.
template <class T>
std::shared_ptr<T> MakeShared() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return {new (memory) T{}, [](T* value) { munmap(value, sizeof(T)); }};
}

}  // namespace trust
