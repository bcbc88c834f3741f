#pragma once

#include <QString>

#include <cstdint>

// The employee a clock operation is for, as the employee list gives it.
struct TEmployeeDetails
{
    QString Name; // last name, a comma and a blank, first name
    QString EmpNum;
    std::int64_t HourlyRate = 0; // ten-thousandths
    std::int64_t KmRate = 0;     // ten-thousandths
    bool DoesDeliveries = false;
};
