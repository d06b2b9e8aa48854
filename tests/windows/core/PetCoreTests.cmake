# The tests of the pet's skin core (tests/pet/core) that link the core alone: the Windows build
# makes each a program of its own, and the Linux build's ctest runs those under wine.
set(PET_CORE_TESTS
  tst_aboutbox
  tst_alwaysontopchoice
  tst_clicksoundlookup
  tst_clickwave
  tst_dibfile
  tst_dpiscale
  tst_focuscycle
  tst_fullscreenrule
  tst_petstage
  tst_poopcontrolarray
  tst_savedsettingtext
  tst_speechfont
  tst_stagenarrator
  tst_stagesight
  tst_windowlayout
)
