#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/EffectBatch.h"

namespace engine {

class Fields;

// Which way a particle's picture turns: to the camera; lengthwise along its motion; lengthwise along the way it was
// sent, growing out of its place; flat across that way; or flat on the ground below.
NAMED_ENUM(Facing, Camera, Motion, Heading, Flat, Ground);

// Each particle rolls its own value. In a file it is [low, high] or one number.
struct Interval {
  float low = 0;
  float high = low;

  float Roll(Dice& dice) const { return dice.Range(low, high); }
};

void Read(const Value& value, Interval& out);

// One kind of particle of an effect. Lengths are metres at the object's scale 1, angles degrees, times seconds.
struct Emitter {
  void Describe(Fields& fields);

  EffectLook look;  // the texture is a row of square frames
  int frames = 1;
  bool flipbook = false;  // a particle runs through the frames; otherwise it keeps one of them
  Facing facing = Facing::Camera;
  bool local = false;       // the particles move with the object
  bool followsEye = false;  // they start round the camera, for weather
  float towardsEye = 0;     // drawn so much nearer, clear of the surface they start on

  float delay = 0;
  int burst = 0;
  float rate = 0;    // a second
  float linger = 0;  // goes on for so long after the system's duration

  Vec3 offset;
  Vec3 box;  // the size of the space they start in
  Vec3 direction = kForward;
  Interval spread;  // away from the direction; one number is a full cone
  Interval radius;  // a head start along the way each is sent
  Interval speed;
  float gravity = 0;  // below 0 they rise
  float drag = 0;
  float wander = 0;

  Interval life{1};
  Interval size{1};
  float aspect = 1;   // height over width
  float stretch = 0;  // adds the way covered in so long to the height
  Interval roll;
  Interval spin;
  Curve grow{Vec4(1)};   // over the life, from 0 to 1
  Curve color{Vec4(1)};  // likewise
};

}  // namespace engine
