# The permission check: its steps with the prompts and messages as doubles, and the
# password dialogs shown for real with keys typed, also from the main window on the demo database.
pw_add_test(NAME test_access_check SOURCES test_access_check.cpp staff_fixture.h access_doubles.h LIBS pw_access)
pw_add_test(NAME test_access_dialogs SOURCES test_access_dialogs.cpp staff_fixture.h access_doubles.h
  LIBS pw_kitchen pw_demodb)
