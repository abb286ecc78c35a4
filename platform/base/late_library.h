#pragma once

#include <dlfcn.h>

namespace Korrelo {

// A shared library opened when it is first needed rather than at start, for one that would keep
// memory resident in a run that never uses it. It stays open for the rest of the run.
class LateLibrary {
 public:
  explicit LateLibrary(const char* soname) : _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

  // Sets the function to the library's one of that name. A name it lacks makes it unusable.
  template <class Function>
  void Find(Function& function, const char* name) {
    function = _handle ? reinterpret_cast<Function>(dlsym(_handle, name)) : nullptr;
    _isWhole = _isWhole && function;
  }

  // Opened, and with every function that was asked for.
  bool IsWhole() const { return _handle && _isWhole; }

 private:
  void* _handle;
  bool _isWhole = true;
};

}  // namespace Korrelo
