# Keys of the hot-fix script file. A test key pair (and a second, untrusted one for the
# refusal tests) is made in the build folder with openssl; it is never committed.
# CORV_HOTFIX_PUBLIC_KEY names the PEM the client trusts (built in); default: the test key.
find_program(OPENSSL_PROGRAM openssl REQUIRED)                 # debian: openssl
set(CORV_HOTFIX_KEY_DIR ${PROJECT_BINARY_DIR}/hotfix_keys CACHE INTERNAL "")
foreach(_k test other)
  set(_priv ${CORV_HOTFIX_KEY_DIR}/${_k}_private.pem)
  set(_pub ${CORV_HOTFIX_KEY_DIR}/${_k}_public.pem)
  if(NOT EXISTS ${_pub})
    file(MAKE_DIRECTORY ${CORV_HOTFIX_KEY_DIR})
    execute_process(COMMAND ${OPENSSL_PROGRAM} genpkey -algorithm ed25519 -out ${_priv} RESULT_VARIABLE _rc1)
    execute_process(COMMAND ${OPENSSL_PROGRAM} pkey -in ${_priv} -pubout -out ${_pub} RESULT_VARIABLE _rc2)
    if(NOT _rc1 EQUAL 0 OR NOT _rc2 EQUAL 0)
      message(FATAL_ERROR "cannot make the hot-fix ${_k} key pair with ${OPENSSL_PROGRAM}")
    endif()
  endif()
endforeach()
set(CORV_HOTFIX_TEST_PRIVATE_KEY ${CORV_HOTFIX_KEY_DIR}/test_private.pem CACHE INTERNAL "")
set(CORV_HOTFIX_OTHER_PRIVATE_KEY ${CORV_HOTFIX_KEY_DIR}/other_private.pem CACHE INTERNAL "")
set(CORV_HOTFIX_PUBLIC_KEY ${CORV_HOTFIX_KEY_DIR}/test_public.pem CACHE FILEPATH
    "PEM of the Ed25519 public key the client trusts for the hot-fix script file")
# The DES key of the package's script file (the client reads it from the setting HotFix.CryptKey).
set(CORV_HOTFIX_TEST_CRYPT_KEY "cv7Hf2q9" CACHE INTERNAL "")

file(READ ${CORV_HOTFIX_PUBLIC_KEY} _corv_trusted_pem)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORV_HOTFIX_PUBLIC_KEY})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/src/hotfix/TrustedKey.inc
     CONTENT "R\"corvpem(@_corv_trusted_pem@)corvpem\"\n" @ONLY)
set(CORV_HOTFIX_CRYPT_KEY_FILE ${CORV_HOTFIX_KEY_DIR}/crypt_key.txt CACHE INTERNAL "")
file(CONFIGURE OUTPUT ${CORV_HOTFIX_CRYPT_KEY_FILE} CONTENT "@CORV_HOTFIX_TEST_CRYPT_KEY@" @ONLY)
