/*
 * Turns a component class into a table of plain function pointers that templates can reach by
 * name. Add lists the fields and methods of a class through Boost.Describe, Describe makes a typed
 * function for each, and AddType files the result. Those functions take a Component& and cast it
 * statically, so they must be given a component of the described class.
 */
#pragma once

#include "engine/templates/Binding.h"

#include <span>
#include <tuple>

namespace Engine {

/// What templates know of one component class.
struct ComponentType {
    struct Field {
        std::string_view name;
        void (*read)(Component&, const JsonReader&);
        bool required;
    };
    struct Method {
        std::string_view name;
        std::size_t parameters;
        // Needs as many arguments as there are parameters; TemplateBinder::BindHandler checks the
        // count before it calls this.
        Action (*bind)(Component&, std::span<const JsonReader> arguments);
    };

    const std::type_info* type = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    // Works by dynamic_cast, so a component of a derived class matches too.
    bool (*matches)(const Component&) = nullptr;
    std::vector<Field> fields;
    std::vector<Method> methods;
};

namespace Detail {

template <class T>
inline constexpr bool kIsRequired = false;
// TemplateBinder refuses a component when one of its Handle fields is absent or null.
template <class T>
inline constexpr bool kIsRequired<Handle<T>> = true;

/// A text argument: as written, or {"textOf": path} for what an input field holds at the time of the call.
std::function<std::string()> BindTextArgument(const JsonReader& reader);

template <class T>
auto BindArgument(const JsonReader& reader) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return BindTextArgument(reader);
    } else {
        // Read once, while binding; each call of the handler then gets a copy of this value.
        T value{};
        ReadJson(reader, value);
        return [value] { return value; };
    }
}

template <class... Parameters>
struct Signature {
    static constexpr std::size_t kParameters = sizeof...(Parameters);

    template <class T, auto kMethod>
    static Action Bind(Component& target, std::span<const JsonReader> arguments) {
        return BindEach<T, kMethod>(target, arguments, std::index_sequence_for<Parameters...>{});
    }

    template <class T, auto kMethod, std::size_t... kIndex>
    static Action BindEach(Component& target, [[maybe_unused]] std::span<const JsonReader> arguments,
                           std::index_sequence<kIndex...> /*indices*/) {
        // The readers are used up here, and argument() runs at each call. For a string_view
        // parameter, the std::string it returns lives until the method is done. The bare self is
        // guarded by the Handle in BindHandler.
        return [self = &static_cast<T&>(target), ... argument = BindArgument<std::remove_cvref_t<Parameters>>(
                                                     arguments[kIndex])] { (self->*kMethod)(argument()...); };
    }
};

// These two have no body: decltype uses them to take the parameter types from a method pointer,
// and the return type is dropped.
template <class R, class C, class... Parameters>
Signature<Parameters...> SignatureOf(R (C::*)(Parameters...));
template <class R, class C, class... Parameters>
Signature<Parameters...> SignatureOf(R (C::*)(Parameters...) const);

template <class T, auto kField>
void ReadField(Component& component, const JsonReader& reader) {
    ReadJson(reader, static_cast<T&>(component).*kField);
}

template <class T, class... Field, class... Method, template <class...> class List>
ComponentType Describe(List<Field...> /*fields*/, List<Method...> /*methods*/) {
    return {&typeid(T),
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
            {{Field::name, &ReadField<T, Field::pointer>,
              kIsRequired<std::remove_cvref_t<decltype(std::declval<T&>().*Field::pointer)>>}...},
            {{Method::name, decltype(SignatureOf(Method::pointer))::kParameters,
              &decltype(SignatureOf(Method::pointer))::template Bind<T, Method::pointer>}...}};
}

} // namespace Detail

/// The component classes that templates may name, by their names without a namespace.
class ComponentRegistry {
public:
    /// Each class ends with DESCRIBE_COMPONENT.
    template <class... T>
    void Add() {
        using namespace boost::describe;
        (AddType(Detail::Describe<T>(FieldsOf<T>{}, describe_members < T,
                                     mod_any_access | mod_inherited | mod_function > {})),
         ...);
    }

    // Null for an unknown name. Adding other classes leaves the pointer valid, since the nodes of
    // a map do not move.
    const ComponentType* Find(std::string_view name) const;

private:
    void AddType(ComponentType type);

    std::map<std::string, ComponentType, std::less<>> m_Types;
};

} // namespace Engine
