# Copies the bundle's pictures into the saver's own bundle, which must stand alone once it is
# installed. file(COPY) skips files that are already up to date.
file(GLOB pictures "${SOURCE}/*.png" "${SOURCE}/*.jpg")
file(COPY ${pictures} DESTINATION "${DESTINATION}")
