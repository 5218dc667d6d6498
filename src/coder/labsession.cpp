/*
 * Stores a change to the sample text or the code word first and only then signals the stored text,
 * so a slot that reads the session back finds the new value, never the old one.
 */
#include "coder/labsession.h"

namespace coder
{

void LabSession::setSampleText(const QString &text)
{
    m_sampleText = text;
    emit sampleTextChanged(m_sampleText);
}

void LabSession::resetCodeWord()
{
    m_codeWord = undecidedCodeWord();
    emit codeWordChanged(m_codeWord);
}

void LabSession::startCodeWord(int p1)
{
    m_codeWord = undecidedCodeWord();
    m_codeWord[0] = p1 ? QLatin1Char('1') : QLatin1Char('0');
    emit codeWordChanged(m_codeWord);
}

void LabSession::setCodeDigit(int position, int digit)
{
    if (position < 1 || position > m_codeWord.size())
        return;
    m_codeWord[position - 1] = digit ? QLatin1Char('1') : QLatin1Char('0');
    emit codeWordChanged(m_codeWord);
}

} // namespace coder
