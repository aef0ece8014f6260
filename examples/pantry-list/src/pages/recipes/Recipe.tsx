import { useNavigate, useParams } from 'react-router-dom';
import { usePantry } from '../../components/PantryContext';
import { RECIPES } from './recipes';

export default function Recipe() {
  const { slug } = useParams();
  const navigate = useNavigate();
  const { items } = usePantry();
  const recipe = RECIPES.find((candidate) => candidate.slug === slug);

  if (!recipe) return <p>No recipe here.</p>;
  const missing = recipe.needs.filter((name) => !items.some((item) => item.name === name && item.left > 0));

  return (
    <article className="space-y-2">
      <h1 className="text-2xl font-bold">{recipe.title}</h1>
      <p>{missing.length === 0 ? 'Everything is in the pantry.' : `Buy first: ${missing.join(', ')}`}</p>
      <button onClick={() => navigate('/?empty=1', { replace: true })} className="text-sm underline">
        Show empty shelves
      </button>
    </article>
  );
}
