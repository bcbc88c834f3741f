#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace pw {

// Qt cannot carry an exception through its event machinery (it is undefined behaviour
// and leaks what the frames in between own), so every handler that Qt calls (a slot,
// a timer, an event override) runs through this guard: an exception that leaves the
// handler goes to the application-wide handler here, with the context object as the
// sender, and Qt sees an ordinary return. GuardedApplication::notify stays the last net.
void runGuarded(QObject* context, const std::function<void()>& handler) noexcept;

// Hands an exception that no handler caught to the application-wide handler; a failure
// of the report itself goes to the error output.
void reportUnhandled(QObject* context, const std::exception& e) noexcept;

namespace detail {

template <typename Sig> struct GuardedCall;

template <typename C, typename R, typename... A> struct GuardedCall<R (C::*)(A...) const>
{
    template <typename F> static auto wrap(QObject* context, F fn)
    {
        return [context, fn = std::move(fn)](A... args) {
            runGuarded(context, [&] { fn(std::forward<A>(args)...); });
        };
    }
};

template <typename C, typename R, typename... A> struct GuardedCall<R (C::*)(A...)>
{
    template <typename F> static auto wrap(QObject* context, F fn)
    {
        return [context, fn = std::move(fn)](A... args) mutable {
            runGuarded(context, [&] { fn(std::forward<A>(args)...); });
        };
    }
};

} // namespace detail

// A functor (a lambda with a fixed parameter list) wrapped so that it runs guarded;
// the wrapper takes the same parameters, so Qt connects it like the original.
template <typename F> auto guarded(QObject* context, F fn)
{
    return detail::GuardedCall<decltype(&F::operator())>::wrap(context, std::move(fn));
}

// A member function of the receiver, wrapped the same way.
template <typename Receiver, typename C, typename R, typename... A>
auto guarded(Receiver* receiver, R (C::*slot)(A...))
{
    static_assert(std::is_base_of_v<C, Receiver>, "the slot must be a member of the receiver");
    return [receiver, slot](A... args) {
        runGuarded(receiver, [&] { (receiver->*slot)(std::forward<A>(args)...); });
    };
}

// connect() for every handler of the program: the slot (a member function of the
// receiver or a functor) runs guarded, and the connection ends with the receiver.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver, Slot slot)
{
    if constexpr (std::is_member_function_pointer_v<Slot>)
        return QObject::connect(sender, signal, receiver, guarded(receiver, slot));
    else
        return QObject::connect(sender, signal, receiver, guarded(receiver, std::move(slot)));
}

} // namespace pw
