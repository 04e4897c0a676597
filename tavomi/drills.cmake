# the four drills: target_sources(tavomi_screens PRIVATE ...)
