# Employee and attendance records, the fingerprint column codec and the activity codes.
pw_add_test(NAME test_employee SOURCES test_employee.cpp staff_fixture.h LIBS pw_staff)
pw_add_test(NAME test_attend SOURCES test_attend.cpp staff_fixture.h LIBS pw_staff)
pw_add_test(NAME test_act_codes SOURCES test_act_codes.cpp staff_fixture.h LIBS pw_staff)
