#pragma once
// Hands the main window the lighting norms catalogue ("Normy oświetleniowe")
// and the protocol editor its selection page; one dialog serves both.

namespace vorlix
{

class TAppForm;

void InstallLightNormsTools(TAppForm& form);

} // namespace vorlix
