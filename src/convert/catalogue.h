// Every converter of the conversion menu. A code picks the entry unit, as
// the menu's item table gives it.
#pragma once

void convert_energy(int code);       // 0 Btu, 1 erg, 2 hp·h, 3 joule, 4 calorie, 5 kW∙h, 6 eV, 7 MeV
void convert_force(int code);        // 0 newton, 1 dyne, 2 pound
void convert_volume(int code);       // 0 m^3, 1 cm^3, 2 litre, 3 ft^3, 4 in^3, 5 US gallon
void convert_area(int code);         // 0 m², 1 ft², 2 cm², 3 in², 4 (and any other) square mile
void convert_pressure();             // atmospheres
void convert_light_years();
void convert_pounds_slugs(int code);  // 0 pounds to slugs, 1 slugs to pounds
void convert_temperature(int code);   // 0 kelvin, 1 Celsius, 2 Fahrenheit
void convert_length(int code);        // 0 angstrom, 1 foot, 2 mile, 3 metre, 4 kilometre, 5 inch

void convert_speed_miles_per_hour();
void convert_speed_feet_per_second();
void convert_speed_km_per_hour();
void convert_speed_metres_per_second(int code);  // 0 m/s, 1 cm/s

void convert_kilograms_to_slugs();
void convert_slugs_to_kilograms();
void convert_radians_to_degrees();
void convert_degrees_to_radians();
