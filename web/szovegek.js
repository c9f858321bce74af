'use strict';
// The page's texts in Hungarian and English. A function takes the values the
// text shows; names reach it already made visible, and every text is set as
// text, never as markup.

const SZOVEGEK = {
  hu: {
    alcim: 'Veszteségmentes-e a felbontás? Az ljcheck program ugyanaz a kódja, a böngészőben futtatva.',
    nyelvGomb: 'English',
    bemenetCim: 'Bemenet',
    beillesztes: 'Illessze be a feladatfájl szövegét (a felbontás sorai, egy üres sor, majd a függőségek):',
    kodolasMegjegyzes:
      'A beillesztett szöveg úgy jut a programhoz, ahogy egy magyar Windows fájlba írná: Windows-1250 bájtokként. ' +
      'A választott fájl bájtjai változatlanul jutnak el hozzá.',
    kodolhatatlan: (jelek) =>
      `Ezek a karakterek nem írhatók le Windows-1250 kódolásban, helyettük „?” jut a programhoz: ${jelek}`,
    ellenoriz: 'Ellenőrzés',
    fajl: 'Fájl választása…',
    ejtes: 'vagy húzzon ide egy fájlt',
    peldak: 'Példák:',
    betoltes: 'Betöltés',
    megjelenites: 'Nevek megjelenítése:',
    megszakitas: 'Megszakítás',
    allapotBetoltes: 'A program betöltése…',
    allapotOlvasas: 'A fájl beolvasása…',
    allapotEllenorzes: (meret, mp) => `Ellenőrzés: ${meret}, ${mp} másodperce fut…`,
    allapotMegszakitva: 'Megszakítva.',
    allapotHiba: (uzenet) => `A program nem futott le: ${uzenet}`,
    eredmenyCim: 'Eredmény',
    bajt: (n) => `${n.toLocaleString('hu-HU')} bájt`,
    bemenetAdat: (forras, meret, mp) => `Bemenet: ${forras} (${meret}), ${mp} mp alatt ellenőrizve.`,
    beillesztettSzoveg: 'beillesztett szöveg',
    letoltes: (nev) => `A kimeneti fájl letöltése (${nev})`,
    iteletIgen: 'lossless join: the decomposition is lossless',
    iteletNem: 'not lossless: the decomposition loses information',
    okTeljes: (sor) => `A(z) ${sor}. sor minden oszlopban megkülönböztetett („a”), ezért veszteségmentes.`,
    okNincsSor: 'Nincs egyetlen sor sem, ezért nem veszteségmentes.',
    okNincsTeljes: 'A követés végén egyik sor sem megkülönböztetett minden oszlopban, ezért nem veszteségmentes.',
    hibaJelentes: 'A program hibát jelzett (ezt írja a szabványos kimenetre), kimeneti fájl nem készült:',
    elfogyott: 'Elfogyott a memória: a bemenet túl nagy a böngészőnek.',
    figyelmeztetesekCim: 'Figyelem: a bemenet valószínűleg nem azt mondja, amit szeretne. A lenti ítélet a ' +
      'beolvasott bemenetre vonatkozik:',
    fJeloles: (sor, jel) =>
      `${sor}. sor: ez a komponenssor tankönyvi jelölésnek látszik („${jel}”), de egyetlen komponensként olvasom, ` +
      'a neveit vesszők választják el. Írjon soronként egy komponenst (A,B,C), utána egy üres sort, majd ' +
      'soronként egy függőséget (A,B->C).',
    beolvasottra: 'Ez az ítélet a beolvasott bemenetre vonatkozik; lásd fent a figyelmeztetéseket.',
    fSzokoz: (sor, nev) => `${sor}. sor: a(z) ${nev} név elején vagy végén szóköz van, ami a név része`,
    fSzokozNemOszlop: (sor, nev) =>
      `${sor}. sor: a(z) ${nev} név elején vagy végén szóköz van, ami a név része; így nem oszlop, a függősége sosem érvényesül`,
    fNemOszlop: (sor, nev) => `${sor}. sor: a(z) ${nev} nem oszlop, a függősége sosem érvényesül`,
    fOsszefutott: (sor, nev, elso, masodik) =>
      `${sor}. sor: a(z) ${nev} nem oszlop, de ${elso} és ${masodik} az: válassza el őket vesszővel`,
    fNyil: (sor, nyil) =>
      `${sor}. sor: ebben a függőségsorban nincs „->”` + (nyil ? `; a(z) ${nyil} helyett írjon ->-t` : ''),
    fTobb: 'és még továbbiak, nem listázva',
    lancolasCim: 'Az ljcheck követése',
    lancolasMagyarazat:
      'A program csak a megkülönböztetett cellákat követi: egy függőség azoknak a soroknak adja a jobb oldali ' +
      'oszlopot, amelyek a bal oldalon megkülönböztetettek, ha van ilyen sor, amely a jobb oldalon is az.',
    tankonyviCim: 'A tankönyvi követés',
    tankonyviMagyarazat:
      'A klasszikus változat a nem megkülönböztetett szimbólumokat is azonosítja. A b12 azt a szimbólumot jelöli, ' +
      'amellyel az 1. sor a 2. oszlopban indult (0-tól számolva).',
    elozo: '← Előző',
    kovetkezo: 'Következő →',
    elejere: 'Elejére',
    vegere: 'Végére',
    lepesSzam: (k, n) => `${k}. állapot / ${n}`,
    billentyuk: 'A nyílbillentyűk is léptetnek.',
    jeloles: 'A tábla a jelölés után: minden sor a saját komponense oszlopaiban megkülönböztetett („a”).',
    lepesLeiras: (menet, ff, nyeresegek) => `${menet}. menet: ${ff} érvényesül; ${nyeresegek}`,
    nyereseg: (sorok, n, oszlop) => `${sorok} megkapja: ${oszlop}`,
    sorok: (lista, tobb) => (lista.length === 1 ? `${lista[0]}. sor` : `${lista.join(', ')}. sor`) +
      (tobb ? ` és még ${tobb}` : ''),
    nincsValtozas: (menet) => `${menet}. menet: nincs változás, a követés véget ér.`,
    csonka: 'A bemenet nagy: a követés többi része listázás nélkül futott le.',
    allasCim: 'Miért nem érvényesül már egyik függőség sem:',
    allasNincsBal: (ff, bal) => `${ff}: egyik sor sem megkülönböztetett ezeken: ${bal}`,
    allasNincsJobb: (ff, sorok, n, bal, jobb) =>
      `${ff}: ${sorok} megkülönböztetett ezeken: ${bal}, de ${jobb} oszlopban ${n === 1 ? 'nem' : 'egyik sem'}`,
    allasKesz: (ff, sorok, n, bal, jobb) => `${ff}: ${sorok} megkülönböztetett ezeken: ${bal}, és ${jobb} oszlopban már az`,
    vegsoTeljes: (sor) => `Végső tábla: a(z) ${sor}. sor teljes.`,
    vegsoNincs: 'Végső tábla: nincs teljes sor.',
    nincsSor: 'A táblának nincs sora.',
    tablaNagy: (s, o, ms, mo) => `A tábla nem látható: ${s} sor × ${o} oszlop (legfeljebb ${ms} × ${mo} látható).`,
    tablaCim: 'Tábla',
    sorFej: (i) => `${i}. sor`,
    komponens: 'komponens',
    jelKulcs: 'a = megkülönböztetett',
    jelValtozott: 'most változott',
    jelBal: 'bal oldal',
    jelJobb: 'jobb oldal',
    tkKezdet: 'Kiinduló tábla: a megkülönböztetett „a”, máshol minden cellának saját szimbóluma van.',
    tkLepes: (ff, s1, s2, el, ma, oszlop) =>
      `${ff}: a(z) ${s1}. és ${s2}. sor a bal oldalon egyezik, ezért ${oszlop} oszlopban ${el} helyett ${ma} lesz.`,
    tkTobb: (n) => `… és még ${n} lépés, nem listázva.`,
    tkNemFutott: (s, o) => `Nem futott: ${s} sor × ${o} oszlop meghaladja a listázás határát.`,
    tkNemFutottRekord: (n) => `Nem futott: ${n} függőségrekord meghaladja a listázás határát.`,
    tkSemmi: 'Egyik függőség sem azonosít semmit.',
    tkItelet: (itelet) => `Tankönyvi ítélet: ${itelet}`,
    elteres:
      'A két ítélet eltér. A tankönyvi követés a nem megkülönböztetett szimbólumok azonosításával jutott az ' +
      'ítéletére; az ljcheck csak a megkülönböztetett cellákat követi, és sosem azonosít szimbólumokat.',
    nincsEllenpelda:
      'Ellenpélda nincs: minden reláció, amely teljesíti a függőségeket, a vetületei illesztése, ahogy a ' +
      'tankönyvi követés mutatja. Az ljcheck ítélete a saját szabályát követi.',
    epCim: 'Ellenpélda',
    epRelacio: 'A tankönyvi végső tábla relációként (r), szimbólumonként egy értékkel:',
    epTeljesul: (n) => `Ellenőrizve: r teljesíti mind a(z) ${n} függőségrekordot, amelynek minden neve oszlop.`,
    epNemTeljesul: 'Az ellenőrzés nem sikerült: r nem teljesít minden függőségrekordot.',
    epVetuletek: 'r vetületei a komponensekre:',
    epVetulet: (sor, nevek) => `${sor}. sor, ${nevek}:`,
    epIllesztes: (n) => `A vetületek illesztése (${n} sor):`,
    epIllesztesNagy: (n) => `A vetületek illesztése: nem listázva, több mint ${n} sor.`,
    epJelolt: '← az illesztésben van, r-ben nincs',
    epTanuk: (sor, tanuk) => `A ${sor} sor egyezik ${tanuk}.`,
    epTanu: (sor, nevek) => `a(z) ${sor}. sorral ezeken: ${nevek}`,
    epIgen: 'Ellenőrizve: benne van az illesztésben, r-ben nincs, tehát a felbontás nem veszteségmentes.',
    epNem: (ill, rel) => `Az ellenőrzés nem sikerült: a sor ${ill ? '' : 'nem '}része az illesztésnek, és ${rel ? '' : 'nem '}része r-nek.`,
    reszletek: 'Részletek: oszlopok, függőségrekordok, a bemenet',
    oszlopokCim: (n) => `Oszlopok bájtsorrendben (${n}):`,
    oszlopokSok: 'túl sok a listázáshoz',
    rekordokCim: (n) => `A beolvasott függőségrekordok (${n}, jobb oldali nevenként egy):`,
    rekordSor: (szam, szoveg) => `${szam}. sor: ${szoveg}`,
    idegen: (nevek, tobb) => `(${nevek} ${tobb ? 'nem oszlopok' : 'nem oszlop'}: sosem érvényesül)`,
    rekordTobb: (n) => `… és még ${n} rekord, nem listázva`,
    nincsRekord: 'nincs',
    bemenetCimSzoveg: 'A bemenet soronként:',
    bemenetNagy: 'A bemenet túl nagy a megjelenítéshez.',
    labjegyzet:
      'Az ljcheck C++ kódja WebAssemblyre fordítva, a gépén fut: a bemenet nem hagyja el a böngészőt.',
  },
  en: {
    alcim: 'Is the decomposition lossless? The ljcheck program itself, run in your browser.',
    nyelvGomb: 'Magyar',
    bemenetCim: 'Input',
    beillesztes: 'Paste the exercise file (the components, an empty line, then the dependencies):',
    kodolasMegjegyzes:
      'Pasted text reaches the checker as a Hungarian Windows user\'s file would: as Windows-1250 bytes. ' +
      'The bytes of a chosen file reach it unchanged.',
    kodolhatatlan: (jelek) =>
      `These characters cannot be written in Windows-1250; the checker gets "?" for each: ${jelek}`,
    ellenoriz: 'Check',
    fajl: 'Choose a file…',
    ejtes: 'or drop a file here',
    peldak: 'Examples:',
    betoltes: 'Load',
    megjelenites: 'Show names as:',
    megszakitas: 'Cancel',
    allapotBetoltes: 'Loading the checker…',
    allapotOlvasas: 'Reading the file…',
    allapotEllenorzes: (meret, mp) => `Checking ${meret}, running for ${mp} s…`,
    allapotMegszakitva: 'Cancelled.',
    allapotHiba: (uzenet) => `The checker did not finish: ${uzenet}`,
    eredmenyCim: 'Result',
    bajt: (n) => `${n.toLocaleString('en-GB')} bytes`,
    bemenetAdat: (forras, meret, mp) => `Input: ${forras} (${meret}), checked in ${mp} s.`,
    beillesztettSzoveg: 'pasted text',
    letoltes: (nev) => `Download the output file (${nev})`,
    iteletIgen: 'lossless: the decomposition is a lossless join',
    iteletNem: 'not lossless: the decomposition loses information',
    okTeljes: (sor) => `Row ${sor} is distinguished ("a") in every column, so the decomposition is lossless.`,
    okNincsSor: 'There are no rows, so it is not lossless.',
    okNincsTeljes: 'At the end of the chase no row is distinguished in every column, so it is not lossless.',
    hibaJelentes: 'The checker reported an error (it writes this to standard output); no output file was written:',
    elfogyott: 'Out of memory: the input is too large for the browser.',
    figyelmeztetesekCim: 'Warnings: the input probably does not say what was meant. The verdict below is for ' +
      'the input as read:',
    fJeloles: (sor, jel) =>
      `line ${sor}: this component line looks like textbook notation ("${jel}"), but it is read as one ` +
      'component, its names separated by commas. Write one component per line (A,B,C), then an empty line, ' +
      'then one dependency per line (A,B->C).',
    beolvasottra: 'This is the verdict for the input as read; see the warnings above.',
    fSzokoz: (sor, nev) => `line ${sor}: ${nev} has a space at an end, which is part of the name`,
    fSzokozNemOszlop: (sor, nev) =>
      `line ${sor}: ${nev} has a space at an end, which is part of the name; it is not a column, so its records never fire`,
    fNemOszlop: (sor, nev) => `line ${sor}: ${nev} is not a column: its records never fire`,
    fOsszefutott: (sor, nev, elso, masodik) =>
      `line ${sor}: ${nev} is not a column, but ${elso} and ${masodik} are: separate them with a comma`,
    fNyil: (sor, nyil) => `line ${sor}: no "->" in this dependency line` + (nyil ? `; write ${nyil} as ->` : ''),
    fTobb: '... and more, not listed',
    lancolasCim: 'The chase ljcheck runs',
    lancolasMagyarazat:
      'The checker tracks distinguished cells only: a dependency gives its right-hand column to the rows ' +
      'distinguished on its left side, when one such row is distinguished on the right-hand side too.',
    tankonyviCim: 'The textbook chase',
    tankonyviMagyarazat:
      'The classic chase also equates undistinguished symbols. b12 is the symbol row 1 started with in ' +
      'column 2, counting from 0.',
    elozo: '← Back',
    kovetkezo: 'Forward →',
    elejere: 'Start',
    vegere: 'End',
    lepesSzam: (k, n) => `state ${k} of ${n}`,
    billentyuk: 'The arrow keys step too.',
    jeloles: 'The tableau after marking: each row is distinguished ("a") in the columns of its component.',
    lepesLeiras: (menet, ff, nyeresegek) => `pass ${menet}: ${ff} fires; ${nyeresegek}`,
    nyereseg: (sorok, n, oszlop) => `${sorok} ${n === 1 ? 'gains' : 'gain'} ${oszlop}`,
    sorok: (lista, tobb) => (lista.length === 1 ? `row ${lista[0]}` : `rows ${lista.join(', ')}`) +
      (tobb ? ` and ${tobb} more` : ''),
    nincsValtozas: (menet) => `pass ${menet}: no change; the chase ends.`,
    csonka: 'The input is large: the rest of the chase ran without listing.',
    allasCim: 'Why nothing more fires:',
    allasNincsBal: (ff, bal) => `${ff}: no row is distinguished on ${bal}`,
    allasNincsJobb: (ff, sorok, n, bal, jobb) =>
      `${ff}: ${sorok} ${n === 1 ? 'is' : 'are'} distinguished on ${bal}, ${n === 1 ? 'but not' : 'none of them'} in ${jobb}`,
    allasKesz: (ff, sorok, n, bal, jobb) =>
      `${ff}: ${sorok} ${n === 1 ? 'is' : 'are'} distinguished on ${bal} and in ${jobb} already`,
    vegsoTeljes: (sor) => `Final tableau: row ${sor} is complete.`,
    vegsoNincs: 'Final tableau: no row is complete.',
    nincsSor: 'The tableau has no rows.',
    tablaNagy: (s, o, ms, mo) => `The tableau is not shown: ${s} rows × ${o} columns (shown up to ${ms} × ${mo}).`,
    tablaCim: 'Tableau',
    sorFej: (i) => `row ${i}`,
    komponens: 'component',
    jelKulcs: 'a = distinguished',
    jelValtozott: 'changed now',
    jelBal: 'left side',
    jelJobb: 'right-hand side',
    tkKezdet: 'The start: "a" where distinguished, elsewhere each cell has a symbol of its own.',
    tkLepes: (ff, s1, s2, el, ma, oszlop) =>
      `${ff}: rows ${s1} and ${s2} agree on the left, so ${el} becomes ${ma} in column ${oszlop}.`,
    tkTobb: (n) => `... ${n} more steps not listed.`,
    tkNemFutott: (s, o) => `Not run: ${s} rows × ${o} columns is past the listing limit.`,
    tkNemFutottRekord: (n) => `Not run: ${n} dependency records is past the listing limit.`,
    tkSemmi: 'No dependency equates anything.',
    tkItelet: (itelet) => `Textbook verdict: ${itelet}`,
    elteres:
      'The verdicts differ. The textbook chase reached its verdict by equating undistinguished symbols; ' +
      'ljcheck tracks distinguished cells only and never equates them.',
    nincsEllenpelda:
      'No counterexample exists: every relation that satisfies the dependencies is the join of its ' +
      'projections, as the textbook chase shows. ljcheck\'s verdict follows its own rule.',
    epCim: 'Counterexample',
    epRelacio: 'The textbook final tableau read as a relation r, one value per symbol:',
    epTeljesul: (n) => `Checked: r satisfies the ${n} dependency records whose names are all columns.`,
    epNemTeljesul: 'Check failed: r does not satisfy every dependency record whose names are all columns.',
    epVetuletek: 'Projections of r onto the components:',
    epVetulet: (sor, nevek) => `row ${sor} onto ${nevek}:`,
    epIllesztes: (n) => `Join of the projections (${n} ${n === 1 ? 'tuple' : 'tuples'}):`,
    epIllesztesNagy: (n) => `Join of the projections: not listed, past ${n} tuples.`,
    epJelolt: '← in the join, not in r',
    epTanuk: (sor, tanuk) => `The tuple ${sor} agrees ${tanuk}.`,
    epTanu: (sor, nevek) => `with row ${sor} on ${nevek}`,
    epIgen: 'Checked: it is in the join of the projections and not in r, so the decomposition is not lossless.',
    epNem: (ill, rel) => `Check failed: the tuple is ${ill ? '' : 'not '}in the join and ${rel ? '' : 'not '}in r.`,
    reszletek: 'Details: columns, dependency records, the input',
    oszlopokCim: (n) => `Columns, in byte order (${n}):`,
    oszlopokSok: 'too many to list',
    rekordokCim: (n) => `Dependency records as read (${n}, one per right-hand name):`,
    rekordSor: (szam, szoveg) => `line ${szam}: ${szoveg}`,
    idegen: (nevek, tobb) => `(${nevek} ${tobb ? 'are not columns' : 'is not a column'}: never fires)`,
    rekordTobb: (n) => `... ${n} more records not listed`,
    nincsRekord: 'none',
    bemenetCimSzoveg: 'The input, line by line:',
    bemenetNagy: 'The input is too large to show.',
    labjegyzet: 'ljcheck\'s C++ code compiled to WebAssembly, running on your machine: the input never leaves the browser.',
  },
};
