# The four drills: short sentences, long passages, the timed test and key positions, with the
# passage menus and the logic they share.
target_sources(tavomi_screens PRIVATE
    captions.h captions.cpp
    typingmarks.h typingmarks.cpp
    typingspeed.h typingspeed.cpp
    form3.h form3.cpp
    passages.h passages.cpp
    passagestate.h passagestate.cpp
    passagescreen.h passagescreen.cpp
    passagelist.h passagelist.cpp
    timelimit.h timelimit.cpp
    form4.h form4.cpp
    form5.h form5.cpp
    form10.h form10.cpp
    form11.h form11.cpp
    keytable.h keytable.cpp
    form6.h form6.cpp
)
