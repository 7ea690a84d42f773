#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace qm {

/// Owns the platform services of a run. Each is provided under its interface and reached with `Service<T>()`.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  /// Later services may use earlier ones, so they go first.
  ~Services() {
    while (!owned.empty()) owned.pop_back();
  }

  /// From now on an `Implementation` made from `args` answers for `Interface`, in place of any earlier one.
  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Provide(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    current<Interface> = service;
    owned.push_back(service);
    return *service;
  }

 private:
  template <class Interface>
  friend Interface& Service();

  template <class Interface>
  static inline std::weak_ptr<Interface> current;

  std::vector<std::shared_ptr<void>> owned;
};

/// `Service<Preferences>().GetInt("key")`.
template <class Interface>
Interface& Service() {
  Interface* service = Services::current<Interface>.lock().get();
  if (!service) throw std::logic_error(std::string("No service is provided for ") + typeid(Interface).name());
  return *service;
}

}  // namespace qm
