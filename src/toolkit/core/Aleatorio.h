#pragma once
// The program's one pseudo-random source: the evaluator's rnd, the Julia
// inverse iteration, the IFS and chaos-game drawings all draw from it.
// Single-threaded, like every drawing. No Qt here.

#include <cstdint>

namespace tk {

// A draw in single precision, in [0, 1).
//   arg > 0: the next number of the sequence;
//   arg = 0: the last number drawn, again (a reseed does not change it);
//   arg < 0: a number fixed by arg (the same arg always gives the same
//            number), which also restarts the sequence from there.
float Rnd(float arg = 1);

// Mixes the clock into the generator, so that the next draws differ from one
// run of the program to the next.
void Randomize();

// Reseeds with a number (the seconds since midnight, for the drawings that
// reseed from the time of day): the number is mixed into the generator and
// the sequence moves on, so that the same number twice in a row still gives
// new draws.
void Randomize(double semente);

// For tests: restarts the sequence from a known state, so that the draws
// that follow are always the same.
void FixarSemente(std::uint32_t semente);

// For tests: the clock that Randomize reads (a count that changes with
// time); nullptr goes back to the system clock.
void FixarRelógio(std::uint64_t (*relógio)());

}  // namespace tk
