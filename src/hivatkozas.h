#pragma once

// A link to the page that carries an exercise and the page's settings in
// its fragment (#exercise=...&lang=en), so that nothing of it leaves the
// browser and it works the same from disk: written by ljcheck-exercises and
// the page's "copy link", read by the page.

#include <cstddef>
#include <string>
#include <string_view>

struct Hivatkozas {
  // The exercise as typed (UTF-8): textbook notation, or an exercise file
  // when `fajl`.
  std::string feladat;
  bool fajl = false;
  // Each setting: empty when the link leaves it to the reader. The values
  // are those of the page's address: lang hu|en, chase textbook|both,
  // answers first|shown.
  std::string nyelv, kovetes, valaszok;
};

// Past this many bytes of exercise a link is not offered: a browser keeps
// it, but no one could pass it on by hand or by mail.
constexpr std::size_t hivatkozasKorlat = std::size_t{1} << 16;

// The fragment, "#" first: each member name=value, the value
// percent-encoded (all but A-Z a-z 0-9 and - . _ ~ ( ) , ; : @ / ? ! *), in
// a fixed order: exercise, input, lang, chase, answers.
std::string toredek(const Hivatkozas &h);
// Reads a fragment (with or without its "#"): false when it holds no
// exercise. A member it does not know, or a setting of a value it does not
// know, is left out.
bool toredekbol(std::string_view szoveg, Hivatkozas &h);
