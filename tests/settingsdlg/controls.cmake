# The numeric edit controls, the bold check box, the folder chooser and the colour list.
pw_add_test(NAME test_num_edit SOURCES test_num_edit.cpp LIBS pw_settingsdlg)
