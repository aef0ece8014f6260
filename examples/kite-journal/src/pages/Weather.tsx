const FORECAST = [
  { day: 'Saturday', wind: 'Onshore, 12 to 16 knots' },
  { day: 'Sunday', wind: 'Gusting 25 knots, stay grounded' },
]

export function Component() {
  return (
    <section>
      <h1>Winds for the weekend</h1>
      <dl>
        {FORECAST.map((entry) => (
          <div key={entry.day}>
            <dt>{entry.day}</dt>
            <dd>{entry.wind}</dd>
          </div>
        ))}
      </dl>
    </section>
  )
}
