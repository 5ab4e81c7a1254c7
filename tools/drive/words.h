#pragma once

#include <string>
#include <string_view>

namespace drive {

// The words of a command line, taken one by one. Asking for one that is missing or malformed throws.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { SkipSpaces(); }

    bool IsEmpty() const { return rest_.empty(); }
    // `what` names it in the error.
    std::string Word(std::string_view what);
    float Number(std::string_view what);
    int Integer(std::string_view what);
    // All that is left, spaces included.
    std::string Rest();
    void ExpectEnd() const;

private:
    void SkipSpaces();

    std::string_view rest_;
};

}  // namespace drive
