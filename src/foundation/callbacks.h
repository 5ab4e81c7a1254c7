#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace CFunc {

// Calls a callback, if it is set. Takes a copy, since a callback may replace itself.
template <class TSignature, class... TArgs>
void Dispatch(std::function<TSignature> a_oCallback, TArgs&&... a_tArgs) {
    if (a_oCallback) {
        a_oCallback(std::forward<TArgs>(a_tArgs)...);
    }
}

// Fires a one-shot callback, if it is set. The field is empty by the time the callback runs, so the callback
// may store the next one there, and may destroy the field's owner.
template <class TSignature, class... TArgs>
void Invoke(std::function<TSignature>& a_oAction, TArgs&&... a_tArgs) {
    if (const auto oAction = std::exchange(a_oAction, nullptr)) {
        oAction(std::forward<TArgs>(a_tArgs)...);
    }
}

}  // namespace CFunc

// A callback with an identity: it equals its own copies and nothing else.
class CSharedAction {
public:
    CSharedAction() = default;

    template <class T>
    requires(!std::same_as<T, CSharedAction> && std::convertible_to<T, std::function<void()>>)
        CSharedAction(T a_tAction)
        : m_oAction(std::make_shared<std::function<void()>>(std::move(a_tAction))) {}

    explicit operator bool() const { return m_oAction && *m_oAction; }
    void operator()() const { (*m_oAction)(); }
    bool operator==(const CSharedAction&) const = default;

private:
    std::shared_ptr<const std::function<void()>> m_oAction;
};

// An entry of the main loop's callback queue.
struct STCallbackInfo {
    std::string m_oKey;
    CSharedAction m_oCallback;

    bool operator==(const STCallbackInfo&) const = default;
};
