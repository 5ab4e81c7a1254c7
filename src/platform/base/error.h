#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The name of a symbol or type as the source spells it.
std::string Demangle(const char* symbol);

// The calls that led to where it was made. Names are looked up only when the text is asked for.
class StackTrace {
public:
    StackTrace();

    // One call a line, the innermost first.
    std::string Text() const;

private:
    std::vector<void*> frames_;
};

// What the engine and the game throw. Its message names the file, option or object at fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    const StackTrace& Trace() const { return trace_; }

private:
    StackTrace trace_;
};

}  // namespace engine
