#pragma once

#include "engine/async/task.h"

// What a container calls on the services that it has made, if they derive from these.
namespace Korrelo {

// Made when its scope is built, and started when the scope's component starts.
class EntryPoint {
 public:
  virtual ~EntryPoint() = default;
  virtual void Start() = 0;
};

// The same, as a task of the scope. The token fires when the scope ends.
class AsyncEntryPoint {
 public:
  virtual ~AsyncEntryPoint() = default;
  virtual Task<> StartAsync(CancelToken token) = 0;
};

// Told when its scope ends, while every service and the scope's scene are still there.
class Disposable {
 public:
  virtual ~Disposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Korrelo
