#pragma once

#include <cstddef>

#include <gtest/gtest.h>

#include "ellenorzo.h"

// Runs a test body twice: with the settings as the program has them, and
// with `Setting` at `Value`, as beallitasok() gives them to the checkers the
// body makes. For the settings that tests lower to reach, on small inputs,
// a path that only large inputs take.
template <std::size_t Beallitasok::*Setting, std::size_t Value>
class BothWays : public testing::TestWithParam<bool> {
protected:
  Beallitasok beallitasok() const {
    Beallitasok b;
    if (GetParam())
      b.*Setting = Value;
    return b;
  }
};
