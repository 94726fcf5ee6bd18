# The fee rule tests' sources, for this machine's build and for the arm64
# build that runs them under emulation.
set(QUORVEL_FEES_TEST_SOURCES
  agency_fee_test.cpp
  application_fees_test.cpp
  citation_test.cpp
  civil_ranges_test.cpp
  compute_test.cpp
  exact_amount_test.cpp
  fee_explanation_test.cpp
  locale_test.cpp
  natural_test.cpp
  number_text_test.cpp
  property_case_fee_test.cpp
  read_amount_test.cpp
  rounding_test.cpp
  uppercase_amount_test.cpp)
