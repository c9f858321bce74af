# Puts the page together in OUT: the static files, the worker with the
# checker (CORE) inside, and the bundled examples as bytes, since a page
# opened from disk may not fetch files.
file(MAKE_DIRECTORY ${OUT})
foreach(f style.css app.js szovegek.js)
  configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
endforeach()
# The footer names the version.
configure_file(${SRC}/index.html ${OUT}/index.html @ONLY)

file(READ ${CORE} core)
file(READ ${SRC}/mag.js hivas)
file(READ ${SRC}/munkas.js munkas)
file(WRITE ${OUT}/ljcheck-munkas.js.tmp "// Built by make web: the worker's code, the checker inside. The page\n")
file(APPEND ${OUT}/ljcheck-munkas.js.tmp "// starts it from this function's source.\nfunction ljcheckMunkas() {\n")
file(APPEND ${OUT}/ljcheck-munkas.js.tmp "${core}\n${hivas}\n${munkas}}\n")
file(RENAME ${OUT}/ljcheck-munkas.js.tmp ${OUT}/ljcheck-munkas.js)

# Homework in textbook notation (.hw) first, so the menu opens on one.
file(GLOB homework ${EXAMPLES}/*.hw)
file(GLOB examples ${EXAMPLES}/*.txt)
list(SORT homework)
list(SORT examples)
set(js "// Built by make web: the bundled examples, their bytes in hex.\nconst PELDAK = [\n")
foreach(f ${homework} ${examples})
  get_filename_component(name ${f} NAME)
  file(READ ${f} hex HEX)
  if(f MATCHES "\\.hw$")
    string(APPEND js "  { nev: '${name}', bajtok: '${hex}', tankonyvi: true },\n")
  else()
    string(APPEND js "  { nev: '${name}', bajtok: '${hex}' },\n")
  endif()
endforeach()
string(APPEND js "];\n")
file(WRITE ${OUT}/peldak.js "${js}")
