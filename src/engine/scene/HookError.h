#pragma once

#include <exception>

namespace qm {

class Component;

/// Reports what a component's hook threw, with the component's class and place in the scene.
void ReportHookError(const Component& component, const std::exception& error);

}  // namespace qm
