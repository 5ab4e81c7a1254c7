/*
 * Captures a call stack as bare addresses and turns them into readable names only on demand.
 */
#include "platform/base/error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace engine {
namespace {

constexpr int kMaxFrames = 32;

std::string FunctionAt(void* address) {
    Dl_info info{};
    // The name is null when no dynamic symbol covers the address.
    return dladdr(address, &info) != 0 && info.dli_sname ? Demangle(info.dli_sname) : "(local function)";
}

}  // namespace

std::string Demangle(const char* symbol) {
    // The demangler's buffer comes from malloc, so `free` has to release it. It is null for a name
    // that is not mangled, which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : symbol;
}

StackTrace::StackTrace() : frames_(kMaxFrames) {
    frames_.resize(backtrace(frames_.data(), kMaxFrames));
}

std::string StackTrace::Text() const {
    std::string text;
    // Frame 0 is this class's constructor.
    for (std::size_t i = 1; i < frames_.size(); ++i) {
        text += FunctionAt(frames_[i]) + '\n';
    }
    return text;
}

}  // namespace engine
