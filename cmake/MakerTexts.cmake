# The maker's details shown on every window. Set at build time, for example
#   cmake -DQUORVEL_MAKER_NAME="..." -DQUORVEL_MAKER_URL="https://..."
# The defaults name the project itself and a reserved example domain.
set(QUORVEL_MAKER_NAME "Quorvel" CACHE STRING "Maker's name")
set(QUORVEL_MAKER_URL "https://example.com/" CACHE STRING "Maker's web address")
set(QUORVEL_MAKER_UNIT "未提供" CACHE STRING "Maker's work unit")
set(QUORVEL_MAKER_PHONE "未提供" CACHE STRING "Maker's telephone")
set(QUORVEL_MAKER_MOBILE "未提供" CACHE STRING "Maker's mobile")
set(QUORVEL_MAKER_EMAIL "未提供" CACHE STRING "Maker's e-mail address")
set(QUORVEL_MAKER_THANKS "感谢各位同事在本软件编写过程中给予的帮助与支持！" CACHE STRING "Line of thanks to the maker's colleagues")
set(QUORVEL_MAKER_PICTURE "${CMAKE_SOURCE_DIR}/resources/about/maker.jpg" CACHE FILEPATH "Maker's about picture (JPEG)")
