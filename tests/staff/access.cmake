# Staff access forms: the number pad as a plain widget, and the pad, password and
# new-password forms shown for real.
pw_add_test(NAME test_number_pad SOURCES test_number_pad.cpp LIBS pw_access)
pw_add_test(NAME test_pad_forms SOURCES test_pad_forms.cpp LIBS pw_access)
