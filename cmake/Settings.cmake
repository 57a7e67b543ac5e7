# Settings of the build. Every one is a cache variable, so any build can point elsewhere:
#   cmake -DZUK_SERVICE_URL=http://127.0.0.1:8517/service/index.php ...
set(ZUK_SERVICE_URL "http://127.0.0.1:8517/service/index.php" CACHE STRING "The member service's URL (DOMAIN)")
set(ZUK_IMAGE_URL "http://127.0.0.1:8517/img/" CACHE STRING "The image root, ending in / (IMG_PATH)")
set(ZUK_ANALYTICS_ID "UA-48201736-1" CACHE STRING "The analytics tracking identifier")
set(ZUK_PUSH_APP_ID "5f3a9c1e-7b24-4d8e-a6f0-2c91b7e4d358" CACHE STRING "The push service's application identifier")
set(ZUK_PUSH_SENDER "4701938265107" CACHE STRING "The push sender number")
set(ZUK_STORE_ID "4061852937" CACHE STRING "The app's numeric store identifier for the rating prompt")

# The service is spoken to over HTTPS; plain HTTP is allowed only to a service on this machine
# (the demo service), so that a member's password never crosses a network in the clear.
string(REGEX MATCH "^([a-zA-Z]+)://([^/:]+|\\[[^]]+\\])" _zuk_url_head "${ZUK_SERVICE_URL}")
set(_zuk_scheme "${CMAKE_MATCH_1}")
set(_zuk_host "${CMAKE_MATCH_2}")
string(TOLOWER "${_zuk_scheme}" _zuk_scheme)
if(NOT _zuk_scheme STREQUAL "https")
  if(NOT (_zuk_scheme STREQUAL "http" AND (_zuk_host MATCHES "^127\\." OR _zuk_host STREQUAL "localhost" OR _zuk_host STREQUAL "[::1]")))
    message(FATAL_ERROR "ZUK_SERVICE_URL must be https:// (plain http only to a loopback host): ${ZUK_SERVICE_URL}")
  endif()
endif()
if(NOT ZUK_SERVICE_URL MATCHES "/service/index\\.php$")
  message(FATAL_ERROR "ZUK_SERVICE_URL must end in /service/index.php: ${ZUK_SERVICE_URL}")
endif()
if(NOT ZUK_IMAGE_URL MATCHES "/$")
  message(FATAL_ERROR "ZUK_IMAGE_URL must end in /: ${ZUK_IMAGE_URL}")
endif()
