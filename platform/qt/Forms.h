#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// One instance per window class, created at its first use and destroyed by
// Unload, so the next use gets a fresh window with its design values; Hide
// keeps the instance with what its controls hold.
//
// A window class with constructor arguments is made known once with define();
// one without can be used straight away.
class Forms {
public:
    Forms() = default;
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;
    ~Forms();

    template <class W>
    void define(std::function<W*()> make) {
        factories_[typeid(W)] = [make = std::move(make)]() -> QWidget* { return make(); };
    }

    // The loaded instance, created (and so loaded) when there is none.
    template <class W>
    W& get() {
        auto& slot = loaded_[typeid(W)];
        if (!slot)
            slot = create<W>();
        return *static_cast<W*>(slot.data());
    }

    template <class W>
    bool isLoaded() const {
        auto it = loaded_.find(typeid(W));
        return it != loaded_.end() && !it->second.isNull();
    }

    // Hides the window and destroys it once control is back in the event loop,
    // so a handler or modal show that is still running on it stays safe.
    template <class W>
    void unload() {
        unload(typeid(W));
    }
    void unload(QWidget& window);

private:
    template <class W>
    QWidget* create() {
        auto it = factories_.find(typeid(W));
        if (it != factories_.end())
            return it->second();
        if constexpr (std::is_default_constructible_v<W>)
            return new W();
        else
            throw std::logic_error("window class used before it was defined");
    }
    void unload(std::type_index type);

    std::unordered_map<std::type_index, std::function<QWidget*()>> factories_;
    std::unordered_map<std::type_index, QPointer<QWidget>> loaded_;
    std::vector<QPointer<QWidget>> unloaded_;  // deletion pending
};

}  // namespace platform
