# Settings of the build. Every one is a cache variable, so any build can point elsewhere:
#   cmake -DZUK_SERVICE_URL=http://127.0.0.1:8517/service/index.php ...
set(ZUK_SERVICE_URL "http://127.0.0.1:8517/service/index.php" CACHE STRING "The member service's URL (DOMAIN)")
set(ZUK_IMAGE_URL "http://127.0.0.1:8517/img/" CACHE STRING "The image root, ending in / (IMG_PATH)")
set(ZUK_ANALYTICS_ID "UA-48201736-1" CACHE STRING "The analytics tracking identifier")
set(ZUK_PUSH_APP_ID "5f3a9c1e-7b24-4d8e-a6f0-2c91b7e4d358" CACHE STRING "The push service's application identifier")
set(ZUK_PUSH_SENDER "4701938265107" CACHE STRING "The push sender number")
set(ZUK_STORE_ID "4061852937" CACHE STRING "The app's numeric store identifier for the rating prompt")

# Both URLs are fetched from over HTTPS; plain HTTP is allowed only to a server on this machine
# (the demo service), so that a member's password never crosses a network in the clear and no
# one on the way can swap the images. The host is read as a URL parser reads it: a user part
# before "@" is refused (it would hide the real host and put a credential into the build), and
# only 127.x.x.x, localhost and [::1] count as this machine, not names that merely begin like
# them. A port must be one a connection can be made to, 1 to 65535. The client appends to both
# (its "?v=" no-cache stamp to the service, reply paths to the image root), so neither carries a
# query or a fragment of its own.
function(zuk_check_url name)
  set(url "${${name}}")
  string(REGEX MATCH "^([a-zA-Z][a-zA-Z0-9+.-]*)://([^/?#]*)" head "${url}")
  string(TOLOWER "${CMAKE_MATCH_1}" scheme)
  string(TOLOWER "${CMAKE_MATCH_2}" authority)
  if(authority MATCHES "@")
    message(FATAL_ERROR "${name} must not carry a user name or password: ${url}")
  endif()
  set(host "")
  set(port "")
  if(authority MATCHES "^(\\[[0-9a-f:.]+\\])(:(.*))?$")
    set(host "${CMAKE_MATCH_1}")
    set(port "${CMAKE_MATCH_3}")
  elseif(authority MATCHES "^([^:]+)(:(.*))?$")
    set(host "${CMAKE_MATCH_1}")
    set(port "${CMAKE_MATCH_3}")
  endif()
  if(host STREQUAL "")
    message(FATAL_ERROR "${name} must be an absolute URL with a host: ${url}")
  endif()
  # Leading zeros are dropped before the comparison, and more than five digits never fit.
  string(REGEX REPLACE "^0+" "" port_value "${port}")
  if(NOT port STREQUAL ""
     AND (NOT port MATCHES "^[0-9]+$" OR port_value STREQUAL "" OR port_value MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]"
          OR port_value GREATER 65535))
    message(FATAL_ERROR "${name} must have a port from 1 to 65535: ${url}")
  endif()
  if(NOT scheme STREQUAL "https")
    if(NOT (scheme STREQUAL "http" AND (host MATCHES "^127\\.[0-9]+\\.[0-9]+\\.[0-9]+$"
                                        OR host STREQUAL "localhost" OR host STREQUAL "[::1]")))
      message(FATAL_ERROR "${name} must be https:// (plain http only to a loopback host): ${url}")
    endif()
  endif()
  if(url MATCHES "[?#]")
    message(FATAL_ERROR "${name} must not carry a query or a fragment: ${url}")
  endif()
endfunction()

zuk_check_url(ZUK_SERVICE_URL)
if(NOT ZUK_SERVICE_URL MATCHES "/service/index\\.php$")
  message(FATAL_ERROR "ZUK_SERVICE_URL must end in /service/index.php: ${ZUK_SERVICE_URL}")
endif()
zuk_check_url(ZUK_IMAGE_URL)
if(NOT ZUK_IMAGE_URL MATCHES "/$")
  message(FATAL_ERROR "ZUK_IMAGE_URL must end in /: ${ZUK_IMAGE_URL}")
endif()
