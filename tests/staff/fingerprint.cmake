# Fingerprint sign-in: the scan and its matching with the simulated reader, and the scan window shown for real.
pw_add_test(NAME test_fingerprint SOURCES test_fingerprint.cpp staff_fixture.h LIBS pw_access)
