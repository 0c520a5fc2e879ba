#pragma once

#include "sound/Sources.h"

namespace forge {

// Plays one note, held for that long; it may ring on. Most drums heed neither pitch nor length.
using Instrument = Wave (*)(double hertz, double seconds);

Wave Kick(double hertz, double seconds);
Wave Snare(double hertz, double seconds);
Wave Rim(double hertz, double seconds);
Wave Hat(double hertz, double seconds);
Wave Cymbal(double hertz, double seconds);
Wave Riser(double hertz, double seconds);
Wave Tom(double hertz, double seconds);

Wave Bass(double hertz, double seconds);
Wave Guitar(double hertz, double seconds);
Wave PowerChord(double hertz, double seconds);
Wave Piano(double hertz, double seconds);
Wave MusicBox(double hertz, double seconds);
Wave Bell(double hertz, double seconds);
Wave Strings(double hertz, double seconds);
Wave Choir(double hertz, double seconds);
Wave Brass(double hertz, double seconds);
Wave Pulse(double hertz, double seconds);
Wave Lead(double hertz, double seconds);

}  // namespace forge
