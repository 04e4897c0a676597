# Acid Rain: target_sources(tavomi_screens PRIVATE ...)
