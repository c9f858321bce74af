#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "bitek.h"
#include "nevtabla.h"
#include "tarolas.h"

// Bytes the block scan may read past a section: a 64-byte block and the byte
// after it.
constexpr std::size_t blokkParna = 64 + 1;

// Reads a dependency section into the store in one scan, 64 bytes at a time,
// stopping only at the bytes that can end a name. A line of the common form,
// names "->" names with no other "-" or ">" on its left, is taken apart here;
// any other line is handed to `altalanos`, which reads it by the general
// rules. `szam(name)` gives a name's column number, `nincs` for a name
// that is no column.
template <typename E, typename Szam, typename Altalanos> class BlokkOlvaso {
public:
  // `nevDb` is about how many names there are to look up.
  BlokkOlvaso(Fuggosegek<E> &tar, Oszlop nincs, std::size_t nevDb, Szam szam, Altalanos altalanos)
      : tar(tar), nincs(nincs), nevDb(nevDb), szam(szam), altalanos(altalanos) {}

  // Reads [eleje, vege) of `alap`, which holds a LF at vege and blokkParna
  // readable bytes from there. What follows that LF is not read as lines, so
  // a section can be read in parts, one part's end being the next's start.
  void olvas(const char *alap, std::size_t eleje, std::size_t vege) {
    assert(eleje <= vege && alap[vege] == '\n');
    const char *szakaszVege = alap + vege;
    // Locals, which the compiler can keep in registers through the loop.
    const Oszlop nincs = this->nincs;
    RovidNevek rovidNevek(nevDb);
    auto oszlopa = [&](const char *tol, const char *ig) {
      auto hossz = static_cast<std::size_t>(ig - tol);
      auto lassan = [&] { return szam(std::string_view(tol, hossz)); };
      return hossz <= RovidNevek::leghosszabb ? rovidNevek.keres(tol, hossz, lassan) : lassan();
    };
    Allapot a{alap + eleje, alap + eleje};
    // A "->" whose "-" ends the block before has its ">" at bit 0 here.
    std::uint64_t nyilAtnyulik = 0;
    for (std::size_t hol = eleje; a.szovegSor <= szakaszVege; hol += 64) {
      // A byte of the block adds at most three elements: a name, and at a LF
      // the next line's two counts.
      E *t = tar.hely(a.ir, 3 * 64);
      Blokk b = blokk(alap + hol, nyilAtnyulik);
      if (vege - hol < 63)
        b.jelek &= (std::uint64_t{2} << (vege - hol)) - 1;
      if (a.atlep && !atlepes(b, a))
        continue;
      // The kinds are read from the words bit by bit, not from the bytes:
      // that keeps this loop free of a load that the next step waits on.
      while (b.jelek != 0) {
        int k = alsoBit(b.jelek);
        b.jelek &= b.jelek - 1;
        const char *jel = b.p + k;
        std::size_t lf = (b.lfek >> k) & 1, nyil = (b.nyilak >> k) & 1;
        if (((b.szokasos[a.jobbOldal] >> k) & 1) == 0) {
          if (a.jobbOldal)
            continue; // "-" and ">" are ordinary bytes in a right-hand name
          if (lf && jel == a.szovegSor) {
            a.szovegSor = a.nev = jel + 1; // an empty line
            continue;
          }
          // A line without "->" or with a ">" on its left: the general
          // rules, then new blocks from the line after it.
          const char *vegLf = static_cast<const char *>(
              std::memchr(jel, '\n', static_cast<std::size_t>(szakaszVege + 1 - jel)));
          std::size_t fej = altalanosSor(a.fej, {a.szovegSor, static_cast<std::size_t>(vegLf - a.szovegSor)});
          a = Allapot{vegLf + 1, vegLf + 1};
          a.fej = fej;
          a.jobbEleje = a.ir = fej + 2;
          nyilAtnyulik = 0;
          hol = static_cast<std::size_t>(a.szovegSor - alap) - 64;
          break;
        }
        Oszlop o = oszlopa(a.nev, jel);
        std::size_t nincsE = o == nincs;
        if ((nincsE & ~a.jobbOldal) != 0) {
          if (!szovegSorEldobasa(b, a, k))
            break;
          continue;
        }
        // Which kind of name end this is is not predictable, so the cases
        // are told apart by arithmetic. A right-hand name is kept only when
        // it is a column.
        t[a.ir] = static_cast<E>(o);
        a.ir += 1 - nincsE;
        a.nev = jel + 1 + nyil;
        a.jobbEleje = nyil ? a.ir : a.jobbEleje;
        a.jobbOldal |= nyil;
        if (lf)
          szovegSorVege(t, a, jel);
      }
    }
    tar.hasznalt(a.fej);
  }

private:
  // Where the scan stands.
  struct Allapot {
    // Where the text line and the name being read start.
    const char *szovegSor;
    const char *nev;
    // 0 on the left side, 1 on the right.
    std::size_t jobbOldal = 0;
    // The line being written at the end of the store: its head at `fej`,
    // its left-hand columns from fej + 2, its right-hand ones from
    // `jobbEleje` to `ir`.
    std::size_t fej = 0, jobbEleje = 2, ir = 2;
    // Set while the rest of a dropped line runs on into the next block.
    bool atlep = false;
  };

  // The bytes of one block that can end a name, as bit words.
  struct Blokk {
    const char *p;
    std::uint64_t lfek;
    // The "-" of each "->"; its ">" ends no name.
    std::uint64_t nyilak;
    // The name ends still to visit.
    std::uint64_t jelek;
    // The name ends that need no second look, on the left and on the right:
    // a ',' on either side, "->" on the left, the LF on the right.
    std::uint64_t szokasos[2];
  };

  static Blokk blokk(const char *p, std::uint64_t &nyilAtnyulik) {
    std::uint64_t vesszok = bajtBitek<','>(p), kotojelek = bajtBitek<'-'>(p);
    std::uint64_t nagyobbak = bajtBitek<'>'>(p), lfek = bajtBitek<'\n'>(p);
    std::uint64_t nyilak = kotojelek & ((nagyobbak >> 1) | (std::uint64_t{p[64] == '>'} << 63));
    std::uint64_t jelek = vesszok | kotojelek | lfek | (nagyobbak & ~((nyilak << 1) | nyilAtnyulik));
    nyilAtnyulik = nyilak >> 63;
    return {p, lfek, nyilak, jelek, {vesszok | nyilak, vesszok | lfek}};
  }

  // Passes over the rest of a dropped line up to its LF; false when the
  // whole block is part of it.
  static bool atlepes(Blokk &b, Allapot &a) {
    if (b.lfek == 0)
      return false;
    int lfHelye = alsoBit(b.lfek);
    b.jelek &= ~((std::uint64_t{2} << lfHelye) - 1);
    a.szovegSor = a.nev = b.p + lfHelye + 1;
    a.atlep = false;
    return true;
  }

  // A left-hand name that is no column: the line cannot fire, and the rest
  // of it is passed over unread. False when it runs on past the block.
  static bool szovegSorEldobasa(Blokk &b, Allapot &a, int k) {
    a.jobbEleje = a.ir = a.fej + 2;
    std::uint64_t utana = b.lfek & ~((std::uint64_t{2} << k) - 1);
    if (utana == 0) {
      a.atlep = true;
      return false;
    }
    int lfHelye = alsoBit(utana);
    b.jelek &= ~((std::uint64_t{2} << lfHelye) - 1);
    a.szovegSor = a.nev = b.p + lfHelye + 1;
    return true;
  }

  // Reads a line by the general rules after the lines kept up to `fej`;
  // returns where the next line's head goes.
  std::size_t altalanosSor(std::size_t fej, std::string_view szovegSor) {
    tar.hasznalt(fej);
    altalanos(szovegSor);
    return tar.vege();
  }

  static void szovegSorVege(E *t, Allapot &a, const char *jel) {
    a.fej = Fuggosegek<E>::lezar(t, a.fej, a.jobbEleje, a.ir);
    a.jobbEleje = a.ir = a.fej + 2;
    a.jobbOldal = 0;
    a.szovegSor = jel + 1;
  }

  Fuggosegek<E> &tar;
  Oszlop nincs;
  std::size_t nevDb;
  Szam szam;
  Altalanos altalanos;
};
