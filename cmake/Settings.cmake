# Settings of the build. Every one is a cache variable, so any build can point elsewhere:
#   cmake -DZUK_SERVICE_URL=http://127.0.0.1:8517/service/index.php ...
set(ZUK_SERVICE_URL "http://127.0.0.1:8517/service/index.php" CACHE STRING "The member service's URL (DOMAIN)")
set(ZUK_IMAGE_URL "http://127.0.0.1:8517/img/" CACHE STRING "The image root, ending in / (IMG_PATH)")
set(ZUK_ANALYTICS_ID "UA-48201736-1" CACHE STRING "The analytics tracking identifier")
set(ZUK_PUSH_APP_ID "5f3a9c1e-7b24-4d8e-a6f0-2c91b7e4d358" CACHE STRING "The push service's application identifier")
set(ZUK_PUSH_SENDER "4701938265107" CACHE STRING "The push sender number")
set(ZUK_STORE_ID "4061852937" CACHE STRING "The app's numeric store identifier for the rating prompt")

# The service is spoken to over HTTPS; plain HTTP is allowed only to a service on this machine
# (the demo service), so that a member's password never crosses a network in the clear. The host
# is read as a URL parser reads it: a user part before "@" is refused (it would hide the real host
# and put a credential into the build), and only 127.x.x.x, localhost and [::1] count as this
# machine, not names that merely begin like them.
string(REGEX MATCH "^([a-zA-Z][a-zA-Z0-9+.-]*)://([^/?#]*)" _zuk_url_head "${ZUK_SERVICE_URL}")
set(_zuk_scheme "${CMAKE_MATCH_1}")
set(_zuk_authority "${CMAKE_MATCH_2}")
string(TOLOWER "${_zuk_scheme}" _zuk_scheme)
string(TOLOWER "${_zuk_authority}" _zuk_authority)
if(_zuk_authority MATCHES "@")
  message(FATAL_ERROR "ZUK_SERVICE_URL must not carry a user name or password: ${ZUK_SERVICE_URL}")
endif()
set(_zuk_host "")
if(_zuk_authority MATCHES "^(\\[[0-9a-f:.]+\\])(:[0-9]*)?$")
  set(_zuk_host "${CMAKE_MATCH_1}")
elseif(_zuk_authority MATCHES "^([^:]+)(:[0-9]*)?$")
  set(_zuk_host "${CMAKE_MATCH_1}")
endif()
if(_zuk_host STREQUAL "")
  message(FATAL_ERROR "ZUK_SERVICE_URL must be an absolute URL with a host: ${ZUK_SERVICE_URL}")
endif()
if(NOT _zuk_scheme STREQUAL "https")
  if(NOT (_zuk_scheme STREQUAL "http" AND (_zuk_host MATCHES "^127\\.[0-9]+\\.[0-9]+\\.[0-9]+$"
                                           OR _zuk_host STREQUAL "localhost" OR _zuk_host STREQUAL "[::1]")))
    message(FATAL_ERROR "ZUK_SERVICE_URL must be https:// (plain http only to a loopback host): ${ZUK_SERVICE_URL}")
  endif()
endif()
# The client appends "?v=" and its no-cache stamp, so the URL carries no query of its own.
if(ZUK_SERVICE_URL MATCHES "[?#]")
  message(FATAL_ERROR "ZUK_SERVICE_URL must not carry a query or a fragment: ${ZUK_SERVICE_URL}")
endif()
if(NOT ZUK_SERVICE_URL MATCHES "/service/index\\.php$")
  message(FATAL_ERROR "ZUK_SERVICE_URL must end in /service/index.php: ${ZUK_SERVICE_URL}")
endif()
if(NOT ZUK_IMAGE_URL MATCHES "/$")
  message(FATAL_ERROR "ZUK_IMAGE_URL must end in /: ${ZUK_IMAGE_URL}")
endif()
