#pragma once

namespace engine {

// How an agent wants to move. Any of it may be changed at any time.
struct Gait {
  float speed = 1;           // metres a second
  float angularSpeed = 120;  // degrees a second, towards where it is going
  float stoppingDistance = 0;
  float radius = 0.3F;
  int priority = 50;     // gives way to agents with the same or a lower number
  bool stopped = false;  // stands, keeps its path, and is not pushed
};

}  // namespace engine
