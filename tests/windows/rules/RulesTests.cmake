# The rules' own tests that link the rules alone: the pet's (tests/pet/sim), its drawing layer's
# (tests/pet/gdi) and the game's (tests/game). The Windows build makes each a program of its own,
# named as on Linux, and the Linux build's ctest runs those under wine.
set(RULES_SIM_TESTS behaviourclock careactions deathscene droppings integerlimits needsclock petmodel scriptedday speech)
set(RULES_GDI_TESTS bitblt gdiobjects maskedblit roundrect)
set(RULES_GAME_TESTS module1 roundclock scoretally boardrules)
# These two are plain programs over the pet core's small check already.
set(RULES_GAME_PLAIN_TESTS formlayout targetnames)

set(RULES_TESTS "")
foreach(name IN LISTS RULES_SIM_TESTS)
  list(APPEND RULES_TESTS tst_sim_${name})
endforeach()
foreach(name IN LISTS RULES_GDI_TESTS)
  list(APPEND RULES_TESTS tst_${name})
endforeach()
foreach(name IN LISTS RULES_GAME_TESTS RULES_GAME_PLAIN_TESTS)
  list(APPEND RULES_TESTS game_tst_${name})
endforeach()
