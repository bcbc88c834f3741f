# Clocking in and out: the clock logic with its SQL and wages, and the clock maintenance
# screen with the clock-time and delivery dialogs shown for real.
pw_add_test(NAME test_emp_clock SOURCES test_emp_clock.cpp clock_fixture.h staff_fixture.h LIBS pw_access)
pw_add_test(NAME test_clock_forms SOURCES test_clock_forms.cpp clock_fixture.h staff_fixture.h LIBS pw_access)
