#pragma once

#include <cstddef>

#include <gtest/gtest.h>

// Runs a test body twice: with a setting as the program has it, and with it
// at `Value`, put back after each test. For the settings that tests lower to
// reach, on small inputs, a path that only large inputs take.
template <std::size_t *Setting, std::size_t Value> class BothWays : public testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    if (GetParam())
      *Setting = Value;
  }
  void TearDown() override { *Setting = saved; }

private:
  std::size_t saved = *Setting;
};
