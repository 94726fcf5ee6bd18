# Where an installed Quorvel keeps its pieces, and the name the desktop knows
# it by. Included once, from the top-level list, after the maker settings.
include(GNUInstallDirs)

# The reverse-DNS application id: the desktop entry, the AppStream metadata
# and the icon are named after it, and the program gives it to its windows as
# their X11 class. By default it is the maker's web domain, reversed, followed
# by the product name (https://example.com/ gives com.example.Quorvel);
# -DQUORVEL_APP_ID=... names it outright.
string(REGEX REPLACE "^[a-zA-Z]+://([^/:]+).*$" "\\1" QUORVEL_MAKER_DOMAIN "${QUORVEL_MAKER_URL}")
string(REGEX REPLACE "^www\\." "" QUORVEL_MAKER_DOMAIN "${QUORVEL_MAKER_DOMAIN}")
string(TOLOWER "${QUORVEL_MAKER_DOMAIN}" quorvel_maker_host)
string(REPLACE "-" "_" quorvel_maker_host "${quorvel_maker_host}")
string(REPLACE "." ";" quorvel_domain_parts "${quorvel_maker_host}")
list(REVERSE quorvel_domain_parts)
list(JOIN quorvel_domain_parts "." quorvel_reversed_domain)
if(NOT QUORVEL_APP_ID)
  set(QUORVEL_APP_ID "${quorvel_reversed_domain}.Quorvel")
endif()
if(NOT QUORVEL_APP_ID MATCHES "^[a-zA-Z][a-zA-Z0-9_]*(\\.[a-zA-Z][a-zA-Z0-9_]*)+$")
  message(FATAL_ERROR "QUORVEL_APP_ID '${QUORVEL_APP_ID}' is not a reverse-DNS name such as com.example.Quorvel")
endif()

# The hicolor sizes the icon is rendered at, besides the scalable SVG.
set(QUORVEL_ICON_SIZES 16 22 24 32 48 64 128 256)

include(${CMAKE_CURRENT_LIST_DIR}/PrivateDir.cmake)
