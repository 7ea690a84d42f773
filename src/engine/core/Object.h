#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace qm {

/// The root of every class that content can name (see `REGISTER`). Records that derive from it stay copyable.
struct Polymorphic {
  Polymorphic() = default;
  Polymorphic(const Polymorphic&) = default;
  Polymorphic& operator=(const Polymorphic&) = default;
  virtual ~Polymorphic() = default;
};

/// Tells whether an object is still there: its slot's generation moves on when it goes.
class Lifetime {
 public:
  bool IsAlive() const { return generations[slot] == generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  static Lifetime Begin();
  void End() const;

  static const uint32_t* generations;
  uint32_t slot = 0;  // Slot 0 never lives.
  uint32_t generation = 0;
};

/// Something that a `Ref` can point to and that can own callbacks. Main thread only.
class Object : public Polymorphic {
 public:
  Object() : lifetime(Lifetime::Begin()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override { Expire(); }

  Lifetime GetLifetime() const { return lifetime; }

 protected:
  /// Empties every reference to this object ahead of its destructor.
  void Expire() { lifetime.End(); }

 private:
  Lifetime lifetime;
};

/// As written in the code, without the namespace.
std::string NameOfType(const std::type_info& type);

[[noreturn]] void ThrowEmptyReference(const std::type_info& refType);

/// A pointer that reads as null once its object is gone, and throws rather than dangles when followed.
/// `T` may be an incomplete type. In a template's `FIELDS` it must be bound.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), lifetime(object ? object->GetLifetime() : Lifetime()) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime.IsAlive() ? object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime.IsAlive()) ThrowEmptyReference(typeid(Ref));
    return object;
  }
  Lifetime GetLifetime() const { return lifetime; }

 private:
  T* object = nullptr;
  Lifetime lifetime;
};

/// A `Ref` that a template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// On whose behalf a callback waits. It is never called once the owner is gone.
class Owner {
 public:
  Owner(const Object* object) : lifetime(object ? object->GetLifetime() : Lifetime()) {}
  template <class T>
  Owner(const Ref<T>& object) : lifetime(object.GetLifetime()) {}
  /// For a callback that captures nothing that could go away.
  static Owner Forever();

  bool IsAlive() const { return lifetime.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  explicit Owner(Lifetime lifetime) : lifetime(lifetime) {}

  Lifetime lifetime;
};

}  // namespace qm
