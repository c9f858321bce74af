// The writer: the transcript, an empty line and the verdict.
#include "ellenorzo.h"
#include "textmode.h"

void Ellenorzo::kiiratas(const char *fajlNev) {
  std::unique_ptr<FileSystem::Output> fajl = lemez.create(fajlNev);
  if (!fajl)
    throw Exception("Ellenorzo", "void kiiratas(char*)",
                    "Nem tudtam megnyitni a kimeneti fajlt '" + std::string(fajlNev) + "'");
  TextWriter iro(*fajl);
  // The transcript is read to its end once: a line per LF, and the read that
  // meets the end yields one more line, the empty line before the verdict.
  if (!puffer.kiirva) {
    iro.write(atirat());
    iro.write("\n");
    puffer.kiirva = true;
  }
  iro.write(eredmeny);
  iro.write("\n");
  if (!iro.close())
    throw Exception("Ellenorzo", "void kiiratas(char*)",
                    "Nem tudtam kiirni a kimeneti fajlt '" + std::string(fajlNev) + "'");
}
