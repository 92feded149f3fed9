# cmake -DOPENSSL=... -DDIR=... -P MakeCerts.cmake: the login stand-in's test CA and its server
# certificate for 127.0.0.1 and localhost. Both are valid from 2000 to the end of 9999, so that
# neither the build's date nor the date a test or the demo runs at (a machine's clock, or one set
# ahead on purpose) ever finds them not yet valid or expired. The request and self-sign commands
# always start a certificate now; the signing authority's command takes both dates.
set(_start 20000101000000Z)
set(_end 99991231235959Z)
file(REMOVE_RECURSE ${DIR}/ca-db)
file(MAKE_DIRECTORY ${DIR}/ca-db)
file(WRITE ${DIR}/ca-db/index.txt "")
file(WRITE ${DIR}/ca-db/serial "01\n")
file(WRITE ${DIR}/ca-db/ca.cnf
  "[ca]\ndefault_ca = test_ca\n"
  "[test_ca]\ndatabase = ${DIR}/ca-db/index.txt\nnew_certs_dir = ${DIR}/ca-db\nserial = ${DIR}/ca-db/serial\n"
  "default_md = sha256\npolicy = any\nunique_subject = no\nemail_in_dn = no\n"
  "[any]\ncommonName = supplied\n"
  "[ca_ext]\nbasicConstraints = critical,CA:TRUE\nkeyUsage = critical,keyCertSign,cRLSign\n"
  "subjectKeyIdentifier = hash\n"
  "[server_ext]\nbasicConstraints = CA:FALSE\nkeyUsage = critical,digitalSignature,keyEncipherment\n"
  "extendedKeyUsage = serverAuth\nsubjectAltName = IP:127.0.0.1,DNS:localhost\n"
  "authorityKeyIdentifier = keyid\n")

function(run)
  execute_process(COMMAND ${OPENSSL} ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN} failed:\n${_out}")
  endif()
endfunction()

set(_ec -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
set(_sign ca -batch -config ${DIR}/ca-db/ca.cnf -notext -startdate ${_start} -enddate ${_end})
run(req -new ${_ec} -subj "/CN=Corv Test CA" -keyout ${DIR}/ca.key -out ${DIR}/ca-db/ca.csr)
run(${_sign} -selfsign -keyfile ${DIR}/ca.key -in ${DIR}/ca-db/ca.csr -extensions ca_ext -out ${DIR}/ca.pem)
run(req -new ${_ec} -subj "/CN=127.0.0.1" -keyout ${DIR}/server.key -out ${DIR}/ca-db/server.csr)
run(${_sign} -cert ${DIR}/ca.pem -keyfile ${DIR}/ca.key -in ${DIR}/ca-db/server.csr -extensions server_ext
    -out ${DIR}/server.pem)
file(REMOVE_RECURSE ${DIR}/ca-db)
